#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace BaseAssets {

// Replaces the file at `path` so that a crash or power cut at any moment leaves either the old content or the
// new one: the bytes go to a temporary file of a name of its own next to `path` (created exclusively, so it
// never writes through a link and two writers never share it), are flushed to the disk, and the temporary file
// is renamed over `path`; then the folder itself is flushed so the rename lasts. The folder is created if needed.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error);

enum class FileRead { Done, Missing, TooLarge, Failed };

// Reads a whole regular file of at most `limit` bytes. A larger one is TooLarge; an error of the system, or
// something that is not a regular file (a pipe, a device, a folder), Failed.
FileRead ReadWholeFile(const std::filesystem::path& path, size_t limit, std::vector<uint8_t>& bytes,
                       std::string& error);

enum class MoveResult { Done, TargetExists, Failed };

// Renames `from` to `to` unless something is already at `to`.
MoveResult MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

}  // namespace BaseAssets
