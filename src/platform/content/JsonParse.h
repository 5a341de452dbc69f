#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonParseOptions {
    // Objects and arrays inside one another; a deeper text is refused before anything is built for it.
    size_t maxDepth = 100;
    // Keys of one object or elements of one array, refused as soon as one more comes.
    size_t maxMembers = SIZE_MAX;
    bool refuseDuplicateKeys = false;
    bool allowComments = false;
};

// Why a text was refused, and where: `path` holds the keys and indices down to the value at fault (empty
// for the whole text).
struct JsonParseError {
    std::vector<std::string> path;
    std::string what;

    std::string Path(char separator) const;  // "objects/3/position" with '/'
};

// Whether a JSON number rounds to a finite float (below the midpoint between the largest float and 2^128).
inline bool FitsFloat(double d) { return std::fabs(d) < 0x1.ffffffp+127; }

// Parses JSON text without ever throwing: a syntax error, a number out of the range of a double
// ("1e400"), a text nested deeper than allowed or (when asked) a key given twice is an error.
template <class Json>
std::optional<Json> ParseJson(std::string_view text, const JsonParseOptions& options, JsonParseError& error);

extern template std::optional<nlohmann::json> ParseJson(std::string_view, const JsonParseOptions&, JsonParseError&);
extern template std::optional<nlohmann::ordered_json> ParseJson(std::string_view, const JsonParseOptions&,
                                                                JsonParseError&);

}  // namespace engine
