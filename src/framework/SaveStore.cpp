#include "framework/SaveStore.h"

#include "framework/AtomicFile.h"
#include "framework/Defines.h"
#include "framework/SaveDataCodec.h"
#include "platform/core/Log.h"

namespace BaseAssets {

SaveStore::SaveStore() : SaveStore(Defines::DataDirectory()) {}

SaveStore::SaveStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

SaveStore::ReadResult SaveStore::Read() const {
    ReadResult result;
    std::vector<uint8_t> bytes;
    switch (ReadWholeFile(FilePath(), SaveDataLimits::kMaxFileBytes, bytes, result.problem)) {
    case FileRead::Missing: return result;
    case FileRead::Failed: result.status = ReadResult::Status::Unreadable; return result;
    case FileRead::Done: break;
    }
    if (auto record = DecodeSaveData(bytes, &result.problem)) {
        result.status = ReadResult::Status::Loaded;
        result.record = std::move(*record);
    } else {
        result.status = ReadResult::Status::Unreadable;
    }
    return result;
}

SaveData SaveStore::Load() const {
    ReadResult read = Read();
    if (read.status != ReadResult::Status::Unreadable) return std::move(read.record);
    std::error_code ec;
    std::filesystem::rename(FilePath(), BadFilePath(), ec);
    if (ec)
        engine::Log::Err("The record file ", FilePath().string(), " cannot be read (", read.problem,
                         ") nor moved aside (", ec.message(), "); starting from a new record");
    else
        engine::Log::Warn("The record file ", FilePath().string(), " cannot be read (", read.problem,
                          "); starting from a new record and keeping the file as ", BadFilePath().string());
    return SaveData();
}

bool SaveStore::Save(const SaveData& record) const {
    std::string error;
    if (Save(record, error)) return true;
    engine::Log::Err("The record was not saved: ", error);
    return false;
}

bool SaveStore::Save(const SaveData& record, std::string& error) const {
    const std::vector<uint8_t> bytes = EncodeSaveData(record);
    if (bytes.size() > SaveDataLimits::kMaxFileBytes) {
        error = "the record is larger than its file may be";
        return false;
    }
    return WriteFileAtomically(FilePath(), bytes, error);
}

bool SaveStore::Delete() const {
    std::error_code ec;
    std::filesystem::remove(FilePath(), ec);
    if (ec) engine::Log::Err("Cannot delete ", FilePath().string(), ": ", ec.message());
    return !ec;
}

}  // namespace BaseAssets
