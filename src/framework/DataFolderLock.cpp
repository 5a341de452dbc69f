/*
 * Takes an exclusive flock on a file in the folder and keeps the descriptor open for as long as
 * the lock should last. The outcome goes to state_ and problem_, and a failed attempt leaves fd_
 * at -1, which the destructor tests.
 */
#include "framework/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace BaseAssets {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    // An error here is not looked at, because the open below then fails and reports it.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "save.lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        problem_ = "cannot create " + file.string() + ": " + std::strerror(errno);
        return;
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // Copied now, since the calls below may overwrite errno.
    const int failure = errno;
    state_ = failure == EWOULDBLOCK ? State::Busy : State::Unavailable;
    problem_ = failure == EWOULDBLOCK ? "another Muzzle Rush is already running with the data folder " + folder.string()
                                      : "cannot lock " + file.string() + ": " + std::strerror(failure);
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
}

}  // namespace BaseAssets
