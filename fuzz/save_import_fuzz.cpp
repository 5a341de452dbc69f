// libFuzzer target for the JSON import: any text is either refused with a reason or read as a record that the
// record file's writer and reader carry unchanged, and that exports to JSON which imports to the same record.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/SaveDataCodec.h"
#include "framework/SaveDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = BaseAssets::SaveDataFromJson(text, problem);
    if (!record) {
        if (problem.empty()) std::abort();
        return 0;
    }
    if (!BaseAssets::ReaderLimitProblem(*record).empty()) std::abort();  // the game could not save it
    const auto read = BaseAssets::DecodeSaveData(BaseAssets::EncodeSaveData(*record), &problem);
    if (!read || !BaseAssets::SameContent(*read, *record)) std::abort();
    const auto again = BaseAssets::SaveDataFromJson(BaseAssets::SaveDataToJson(*record).dump(), problem);
    if (!again || !BaseAssets::SameContent(*again, *record)) std::abort();
    return 0;
}
