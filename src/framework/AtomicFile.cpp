/*
 * Writes, reads and moves files with system calls so that callers get a whole file or a clear
 * failure. WriteFileAtomically prepares the new content beside the target and renames it into
 * place, using WriteAll and SyncFolder. ReadWholeFile checks what it has opened before
 * ReadOpenFile collects the bytes. Failures come back as a result and an error text, in many cases
 * built from errno.
 */
#include "framework/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace BaseAssets {
namespace {

// Call it right after the failing call, before another one can change errno.
std::string Describe(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// One write may take part of the bytes: after 4096 of 10000, the next call offers the other 5904.
// A result of 0 counts as failure, so the loop cannot spin without progress.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

FileRead ReadOpenFile(int fd, const std::filesystem::path& path, size_t limit, std::vector<uint8_t>& bytes,
                      std::string& error) {
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Describe("cannot read", path);
            return FileRead::Failed;
        }
        if (n == 0) return FileRead::Done;
        // Tested before the bytes are added, so the buffer stays within the limit even if the file
        // grows. With a limit of 100000, a first chunk of 65536 leaves room for 34464 more.
        if (bytes.size() + static_cast<size_t>(n) > limit) {
            error = path.string() + " is larger than " + std::to_string(limit) + " bytes";
            return FileRead::TooLarge;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // The same folder keeps both names on one file system, which rename needs. mkostemp writes the
    // chosen name over the X's.
    std::string temporaryName = path.string() + ".tmp.XXXXXX";
    const int fd = ::mkostemp(temporaryName.data(), O_CLOEXEC);
    const std::filesystem::path temporary = temporaryName;
    if (fd < 0) {
        error = Describe("cannot create a temporary file for", path);
        return false;
    }
    // Flushed before the rename, or a power cut could leave the new name on incomplete content.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) error = Describe("cannot write", temporary);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Describe("cannot write", temporary);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Describe("cannot replace", path);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new content is already in place here; false means its rename may not survive a power
    // cut.
    if (!SyncFolder(folder)) {
        error = Describe("cannot flush the folder", folder);
        return false;
    }
    return true;
}

FileRead ReadWholeFile(const std::filesystem::path& path, size_t limit, std::vector<uint8_t>& bytes,
                       std::string& error) {
    bytes.clear();
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return FileRead::Missing;
        error = Describe("cannot open", path);
        return FileRead::Failed;
    }
    FileRead result = FileRead::Failed;
    struct stat info {};
    // Asks the open descriptor, so the file checked is the one read even if the path changes.
    if (::fstat(fd, &info) != 0) {
        error = Describe("cannot read", path);
    } else if (!S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file";
    } else {
        result = ReadOpenFile(fd, path, limit, bytes, error);
    }
    ::close(fd);
    // Drops a partial read, so bytes holds the whole file or nothing.
    if (result != FileRead::Done) bytes.clear();
    return result;
}

MoveResult MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return MoveResult::Done;
    if (errno == EINVAL || errno == ENOSYS) {  // a file system without that rename: link, then unlink
        // link also fails with EEXIST when the target exists, so nothing is replaced.
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0) return MoveResult::Done;
            // Taking the new name back may change errno, so the first cause is kept for the checks
            // below.
            const int failure = errno;
            ::unlink(to.c_str());
            errno = failure;
        }
    }
    if (errno == EEXIST) return MoveResult::TargetExists;
    error = std::strerror(errno);
    return MoveResult::Failed;
}

}  // namespace BaseAssets
