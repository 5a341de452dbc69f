/*
 * Loads, saves and deletes the record file in one directory, taking care not to overwrite a file
 * whose contents could not be recovered. Load turns each outcome of Read into a record to play
 * with: the stored one, or a new one when the file is missing, unreadable or damaged. A damaged
 * file is first moved to a numbered name. If that fails, or the file cannot be read at all, its
 * path is marked in a process-wide set, and Save refuses that path until a later Load or Delete
 * clears the mark. Load therefore has to run before the first Save for this protection to work.
 */
#include "framework/SaveStore.h"

#include <mutex>
#include <set>

#include "framework/AtomicFile.h"
#include "framework/Defines.h"
#include "framework/SaveDataCodec.h"
#include "platform/core/Log.h"

namespace BaseAssets {
namespace {

// Record files this process could not read or set aside: saving over them would lose what they hold.
class KeptFiles {
public:
    void Keep(const std::filesystem::path& file) {
        // The path is normalised as text, so "a/./b" and "a/b" are one entry without the file
        // having to exist. A relative and an absolute spelling remain two.
        std::lock_guard lock(mutex_);
        files_.insert(file.lexically_normal().string());
    }
    void Release(const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        files_.erase(file.lexically_normal().string());
    }
    bool Kept(const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        return files_.count(file.lexically_normal().string()) != 0;
    }

private:
    std::mutex mutex_;
    std::set<std::string> files_;
};

// One set for the whole process, so a mark made through one SaveStore also holds for another on
// the same path.
KeptFiles& Kept() {
    static KeptFiles kept;
    return kept;
}

constexpr int kMaxBadFiles = 1000;

}  // namespace

SaveStore::SaveStore() : SaveStore(Defines::DataDirectory()) {}

SaveStore::SaveStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path SaveStore::BadFilePath(int n) const {
    return directory_ / ("save.data.bad." + std::to_string(n));
}

// Only reads; moving a damaged file is left to Load. A missing file returns with the status
// ReadResult starts with, so that initial value has to mean Missing.
SaveStore::ReadResult SaveStore::Read() const {
    ReadResult result;
    std::vector<uint8_t> bytes;
    switch (ReadWholeFile(FilePath(), SaveDataLimits::kMaxFileBytes, bytes, result.problem)) {
        case FileRead::Missing: return result;
        // A failed read says nothing about the contents, so the file is not called damaged and
        // Load leaves it where it is. One over the size limit cannot be a record and does count as
        // damaged.
        case FileRead::Failed: result.status = ReadResult::Status::Unavailable; return result;
        case FileRead::TooLarge: result.status = ReadResult::Status::Damaged; return result;
        case FileRead::Done: break;
    }
    if (auto record = DecodeSaveData(bytes, &result.problem, &result.ignoredBytes)) {
        result.status = ReadResult::Status::Loaded;
        result.record = std::move(*record);
    } else {
        result.status = ReadResult::Status::Damaged;
    }
    return result;
}

// Takes the first free number: with save.data.bad.1 and .2 present, the file becomes .3. Only a
// taken name leads to another try; any other failure ends the search. movedTo means something only
// when the result is true.
bool SaveStore::MoveAside(std::filesystem::path& movedTo, std::string& error) const {
    for (int n = 1; n <= kMaxBadFiles; ++n) {
        movedTo = BadFilePath(n);
        switch (MoveWithoutReplacing(FilePath(), movedTo, error)) {
            case MoveResult::Done: return true;
            case MoveResult::Failed: return false;
            case MoveResult::TargetExists: break;
        }
    }
    error = "every name up to " + BadFilePath(kMaxBadFiles).filename().string() + " is taken";
    return false;
}

SaveData SaveStore::Load() const {
    ReadResult read = Read();
    const std::string file = FilePath().string();
    switch (read.status) {
        case ReadResult::Status::Loaded:
            if (read.ignoredBytes)
                engine::Log::Warn("The record file ", file, " ends with ", read.ignoredBytes,
                                  " bytes after the record; they are ignored");
            // Values out of bounds are corrected in memory and logged; the file keeps the old ones
            // until the next Save.
            for (const std::string& change : ClampToBounds(read.record))
                engine::Log::Warn("The record file ", file, ": ", change);
            // A loaded file and a missing one both lift an earlier mark, since nothing unreadable
            // is left to protect.
            [[fallthrough]];
        case ReadResult::Status::Missing: Kept().Release(FilePath()); return std::move(read.record);
        case ReadResult::Status::Unavailable:
            Kept().Keep(FilePath());
            engine::Log::Err("The record file ", file, " cannot be read (", read.problem,
                             "); playing on a new record, which is not saved over it while the game runs");
            return SaveData();
        case ReadResult::Status::Damaged: break;
    }
    std::filesystem::path movedTo;
    std::string error;
    if (MoveAside(movedTo, error)) {
        // The damaged file now has another name, so saving to the original path can no longer
        // overwrite it.
        Kept().Release(FilePath());
        engine::Log::Warn("The record file ", file, " is damaged (", read.problem,
                          "); starting from a new record and keeping the file as ", movedTo.string());
    } else {
        // The damaged file is still in its place, so saves to it are blocked and progress stays in
        // memory only.
        Kept().Keep(FilePath());
        engine::Log::Err("The record file ", file, " is damaged (", read.problem, ") and cannot be moved aside (",
                         error, "); playing on a new record, which is not saved over it while the game runs");
    }
    return SaveData();
}

bool SaveStore::Save(const SaveData& record) const {
    std::string error;
    if (Save(record, error)) return true;
    engine::Log::Err("The record was not saved: ", error);
    return false;
}

bool SaveStore::Save(const SaveData& record, std::string& error) const {
    // Comes first, so a kept file is left alone however good the new record is.
    if (Kept().Kept(FilePath())) {
        error = FilePath().string() + " could not be read or set aside and is kept as it is";
        return false;
    }
    // The limits are checked before encoding and the total size after it, when it is known. Either
    // problem returns before the write, leaving the previous file as it was.
    std::string problem = ReaderLimitProblem(record);
    std::vector<uint8_t> bytes;
    if (problem.empty()) {
        bytes = EncodeSaveData(record);
        if (bytes.size() > SaveDataLimits::kMaxFileBytes)
            problem = "larger than " + std::to_string(SaveDataLimits::kMaxFileBytes) + " bytes";
    }
    if (!problem.empty()) {
        error = "the record would not read back (" + problem + ")";
        return false;
    }
    return WriteFileAtomically(FilePath(), bytes, error);
}

bool SaveStore::Delete() const {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so that counts as success and also clears
    // the mark. After a real failure the mark stays.
    std::filesystem::remove(FilePath(), ec);
    if (ec) engine::Log::Err("Cannot delete ", FilePath().string(), ": ", ec.message());
    else Kept().Release(FilePath());
    return !ec;
}

}  // namespace BaseAssets
