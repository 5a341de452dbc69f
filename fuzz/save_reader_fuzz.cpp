// libFuzzer target for the record file reader: any input is either refused with a reason or read as a whole
// record that writes and reads back to the same record and the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "framework/SaveDataCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    const auto record = BaseAssets::DecodeSaveData(std::span(data, size), &problem);
    if (!record) {
        if (problem.empty()) std::abort();
        return 0;
    }
    const std::vector<uint8_t> bytes = BaseAssets::EncodeSaveData(*record);
    const auto again = BaseAssets::DecodeSaveData(bytes);
    if (!again || !BaseAssets::SameContent(*record, *again) || BaseAssets::EncodeSaveData(*again) != bytes)
        std::abort();
    return 0;
}
