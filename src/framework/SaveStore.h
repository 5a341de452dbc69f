#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "framework/SaveData.h"

namespace BaseAssets {

// The player's record file "save.data" in a data folder.
class SaveStore {
public:
    SaveStore();  // in Defines::DataDirectory()
    explicit SaveStore(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path FilePath() const { return directory_ / "save.data"; }
    // Where the n-th damaged record file set aside is kept: "save.data.bad.1", "save.data.bad.2", ...
    std::filesystem::path BadFilePath(int n) const;

    struct ReadResult {
        // Damaged: the whole file was read and is not a record. Unavailable: the file could not be read (a
        // permission or input/output error, or not a regular file); it may well hold a good record.
        enum class Status { Loaded, Missing, Damaged, Unavailable } status = Status::Missing;
        SaveData record;          // a default record unless Loaded
        std::string problem;      // why it is Damaged or Unavailable
        size_t ignoredBytes = 0;  // after the end of a Loaded record
    };
    // Reads the file and changes nothing.
    ReadResult Read() const;

    // The record in the file, brought inside the record's bounds, or a default record when there is none.
    // A damaged file also gives a default record and is moved aside under the first free BadFilePath, so the
    // next save does not destroy it. A file that could not be read, or a damaged one that could not be moved,
    // stays where it is, and no Save of this process replaces it (until it is loaded or deleted).
    SaveData Load() const;

    // Replaces the file atomically: a crash at any moment leaves the previous record or this one. Refuses a
    // record the reader would not take back.
    bool Save(const SaveData& record) const;
    bool Save(const SaveData& record, std::string& error) const;

    // Removes the record file; true when there is none afterwards.
    bool Delete() const;

private:
    bool MoveAside(std::filesystem::path& movedTo, std::string& error) const;

    std::filesystem::path directory_;
};

}  // namespace BaseAssets
