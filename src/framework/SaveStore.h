#pragma once
#include <filesystem>
#include <string>

#include "framework/SaveData.h"

namespace BaseAssets {

// The player's record file "save.data" in a data folder.
class SaveStore {
public:
    SaveStore();  // in Defines::DataDirectory()
    explicit SaveStore(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path FilePath() const { return directory_ / "save.data"; }
    std::filesystem::path BadFilePath() const { return directory_ / "save.data.bad"; }

    struct ReadResult {
        enum class Status { Loaded, Missing, Unreadable } status = Status::Missing;
        SaveData record;      // a default record unless Loaded
        std::string problem;  // why it is Unreadable
    };
    // Reads the file and changes nothing.
    ReadResult Read() const;

    // The record in the file, or a default record when there is none. A file that cannot be read also gives a
    // default record and is moved aside to "save.data.bad" (replacing an older one), so the next save does
    // not destroy it.
    SaveData Load() const;

    // Replaces the file atomically: a crash at any moment leaves the previous record or this one.
    bool Save(const SaveData& record) const;
    bool Save(const SaveData& record, std::string& error) const;

    // Removes the record file; true when there is none afterwards.
    bool Delete() const;

private:
    std::filesystem::path directory_;
};

}  // namespace BaseAssets
