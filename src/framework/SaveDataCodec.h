#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/SaveData.h"

namespace BaseAssets {

// The record file is the binary object stream of [MS-NRBF]: the graph of one SaveData record, laid out the
// way that format's reference formatter lays it out, with the game's classes in the library "MuzzleRush".
namespace SaveDataLimits {
constexpr size_t kMaxFileBytes = size_t{4} << 20;
constexpr size_t kMaxEntries = 10000;                // per dictionary
constexpr size_t kMaxStringBytes = size_t{1} << 16;  // per upgrade name, in UTF-8 bytes
}  // namespace SaveDataLimits

std::vector<uint8_t> EncodeSaveData(const SaveData& record);

// Why the reader would refuse the file EncodeSaveData writes for this record (a map with too many entries, an
// upgrade name too long or not UTF-8; the file's size aside), or empty when it would read it back.
std::string ReaderLimitProblem(const SaveData& record);

// Reads only the record's own classes, members and member types; anything else or a truncated or oversized
// stream gives nullopt and, when asked for, a description of the first problem. Bytes after the stream's end
// record are ignored (as the format's reference reader does) and counted in `ignoredBytes`.
std::optional<SaveData> DecodeSaveData(std::span<const uint8_t> bytes, std::string* problem = nullptr,
                                       size_t* ignoredBytes = nullptr);

}  // namespace BaseAssets
