#pragma once
#include <filesystem>
#include <string>

namespace BaseAssets {

// An advisory lock on a data folder ("save.lock" in it), held from construction to destruction, so that two
// games, or a game and an import, never write the same record at once.
class DataFolderLock {
public:
    enum class State { Held, Busy, Unavailable };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Busy: another process holds it. Unavailable: the lock file cannot be made (the folder is not writable,
    // so nothing can be saved there either).
    State state() const { return state_; }
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace BaseAssets
