// libFuzzer target for the record file reader: any input is either refused with a reason or read as a whole
// record that writes and reads back to the same record and the same bytes, and that exports to JSON which
// imports as the record the game loads (its values brought within bounds).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>

#include "framework/SaveDataCodec.h"
#include "framework/SaveDataJson.h"

namespace {

// JSON carries one NaN: the file may hold any of them.
void OneNaN(BaseAssets::SaveData& r) {
    auto one = [](float& f) {
        if (std::isnan(f)) f = std::numeric_limits<float>::quiet_NaN();
    };
    one(r.highScore);
    for (auto& [type, data] : r.gameValues) {
        if (!data) continue;
        for (float* f : {&data->current, &data->earned, &data->spend, &data->multiplier}) one(*f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    const auto record = BaseAssets::DecodeSaveData(std::span(data, size), &problem);
    if (!record) {
        if (problem.empty()) std::abort();
        return 0;
    }
    if (!BaseAssets::ReaderLimitProblem(*record).empty()) std::abort();
    const std::vector<uint8_t> bytes = BaseAssets::EncodeSaveData(*record);
    const auto again = BaseAssets::DecodeSaveData(bytes);
    if (!again || !BaseAssets::SameContent(*record, *again) || BaseAssets::EncodeSaveData(*again) != bytes)
        std::abort();

    BaseAssets::SaveData loaded = *BaseAssets::DecodeSaveData(bytes);  // its own objects, not the shared ones
    BaseAssets::ClampToBounds(loaded);
    const auto imported = BaseAssets::SaveDataFromJson(BaseAssets::SaveDataToJson(loaded).dump(), problem);
    OneNaN(loaded);
    if (!imported || !BaseAssets::SameContent(*imported, loaded)) std::abort();
    return 0;
}
