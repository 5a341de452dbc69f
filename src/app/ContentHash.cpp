/*
 * Condenses a content directory into 16 hex digits that depend on its files' relative names and
 * bytes. The names are collected and sorted, then each name and its file's contents run through
 * one hash.
 */
#include "app/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {
// FNV-1a, 64 bits.
class Fnv {
public:
    void Add(const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            // The cast matters where char is signed: a byte of 0xFF would otherwise widen to all
            // ones and flip the upper bits too.
            hash_ ^= static_cast<unsigned char>(data[i]);
            hash_ *= 0x100000001b3ull;
        }
    }
    void Add(const std::string& text) { Add(text.data(), text.size() + 1); }  // with its end, so names cannot run on
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};
}  // namespace

std::string HashContent(const std::string& contentDir) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(contentDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), contentDir, ec).generic_string());
    // Directory order is unspecified, so sorting is what gives equal content an equal hash.
    std::sort(files.begin(), files.end());
    Fnv fnv;
    std::vector<char> buffer(1 << 16);
    for (const std::string& name : files) {
        fnv.Add(name);
        std::ifstream in(fs::path(contentDir) / name, std::ios::binary);
        // The last, short read fails but still delivers bytes: a 70000-byte file comes as 65536
        // and then 4464.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            fnv.Add(buffer.data(), static_cast<size_t>(in.gcount()));
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv.value()));
    return hex;
}
