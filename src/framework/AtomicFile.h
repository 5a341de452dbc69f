#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace BaseAssets {

// Replaces the file at `path` so that a crash or power cut at any moment leaves either the old content or the
// new one: the bytes go to "<path>.tmp" in the same folder, are flushed to the disk, and the temporary file is
// renamed over `path`; then the folder itself is flushed so the rename lasts. The folder is created if needed.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error);

enum class FileRead { Done, Missing, Failed };

// Reads a whole file of at most `limit` bytes; a larger one fails.
FileRead ReadWholeFile(const std::filesystem::path& path, size_t limit, std::vector<uint8_t>& bytes,
                       std::string& error);

}  // namespace BaseAssets
