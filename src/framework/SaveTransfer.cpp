/*
 * Carries the player's record out of the store to a JSON file and back. Export reads the store,
 * brings its copy inside the bounds and writes the text; import does its reading and parsing first
 * and touches the store last. Both return false at the first step that fails and leave the reason
 * in `message`.
 */
#include "framework/SaveTransfer.h"

#include "framework/AtomicFile.h"
#include "framework/SaveDataCodec.h"
#include "framework/SaveDataJson.h"

namespace BaseAssets {
namespace {

// The JSON of the largest record the file may hold, with room for indentation.
constexpr size_t kMaxJsonBytes = 4 * SaveDataLimits::kMaxFileBytes;

}  // namespace

bool ExportSave(const SaveStore& store, const std::filesystem::path& jsonFile, std::string& message) {
    SaveStore::ReadResult read = store.Read();
    using Status = SaveStore::ReadResult::Status;
    if (read.status == Status::Damaged || read.status == Status::Unavailable) {
        message = store.FilePath().string() + " cannot be read: " + read.problem;
        return false;
    }
    std::string notes;
    // Works on the copy in `read`, so the store's file keeps its old values; each change is listed
    // on its own line under the success message.
    for (const std::string& change : ClampToBounds(read.record)) notes += "\n" + change;  // as the game loads it
    const std::string text = SaveDataToJson(read.record).dump(2) + "\n";
    std::string error;
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!WriteFileAtomically(jsonFile, bytes, error)) {
        message = error;
        return false;
    }
    message = "Exported the record to " + jsonFile.string() + notes;
    return true;
}

bool ImportSave(const SaveStore& store, const std::filesystem::path& jsonFile, std::string& message) {
    std::vector<uint8_t> bytes;
    std::string error;
    const FileRead read = ReadWholeFile(jsonFile, kMaxJsonBytes, bytes, error);
    if (read != FileRead::Done) {
        // `error` serves for the other read failures; for a missing file the text is made here.
        message = read == FileRead::Missing ? jsonFile.string() + ": no such file" : error;
        return false;
    }
    std::string problem;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto record = SaveDataFromJson(text, problem);
    if (!record) {
        message = jsonFile.string() + ": " + problem;
        return false;
    }
    // Called for its effect on the file; the record it returns is dropped. It has to run before
    // Save, which refuses while an unreadable file is still in place.
    store.Load();  // a damaged record file is moved aside rather than overwritten
    if (!store.Save(*record, error)) {
        message = "The record was not saved: " + error;
        return false;
    }
    message = "Imported " + jsonFile.string() + " into " + store.FilePath().string();
    return true;
}

}  // namespace BaseAssets
