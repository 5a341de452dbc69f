// This Emscripten's C++ library has std::to_chars and std::from_chars for integers only. These give the
// floating-point forms the game uses the same texts through the C library, which in a page always works in
// the "C" locale: shortest round-trip texts (the shorter of fixed and scientific, fixed on a tie), fixed,
// scientific and general with a precision, and parsing.
#pragma once
#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {
namespace float_chars {
// A float is parsed by strtof directly, because going through double would round twice and could
// land on a neighbouring float.
template <class Float> Float Parse(const char* text, char** end) {
    if constexpr (sizeof(Float) == sizeof(float)) return strtof(text, end);
    else return strtod(text, end);
}

// All or nothing: text that does not fit leaves the buffer untouched and returns last with
// value_too_large. No terminator is written, so callers must use the returned pointer as the end.
inline to_chars_result Copy(char* first, char* last, const char* text) {
    const size_t length = strlen(text);
    if (static_cast<size_t>(last - first) < length) return {last, errc::value_too_large};
    memcpy(first, text, length);
    return {first + length, errc{}};
}

// Tries 1, 2, 3 and more significant digits until the text parses back to the same value, then
// writes that many digits in both notations and keeps one. 1200 needs two digits: "1200" beats
// "1.2e+03". 1e7 gives "1e+07" rather than "10000000", and 10000 is a tie at five characters, so
// it stays fixed.
template <class Float> to_chars_result Shortest(char* first, char* last, Float value) {
    if (isnan(value)) return Copy(first, last, signbit(value) ? "-nan" : "nan");
    if (isinf(value)) return Copy(first, last, value < 0 ? "-inf" : "inf");
    // 9 and 17 significant digits are enough to restore any float or double, so the loop need not
    // test the last count.
    constexpr int kMaxDigits = sizeof(Float) == sizeof(float) ? 9 : 17;
    char scientific[64];
    int digits = 1;
    for (; digits < kMaxDigits; ++digits) {
        snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (Parse<Float>(scientific, nullptr) == value) break;
    }
    snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    // Read from the rounded text, not computed from the value, so a carry such as 9.99 to 1.0e+01
    // is already included.
    const int exponent = atoi(strchr(scientific, 'e') + 1);
    char fixed[400];
    // Keeps the same significant digits in fixed form: 0.001 has one digit and exponent -3, so it
    // needs 1 - 1 + 3 = 3 decimals. Large values need none.
    snprintf(fixed, sizeof fixed, "%.*f", digits - 1 - exponent > 0 ? digits - 1 - exponent : 0,
             static_cast<double>(value));
    return Copy(first, last, strlen(fixed) <= strlen(scientific) ? fixed : scientific);
}

template <class Float> to_chars_result Formatted(char* first, char* last, Float value, chars_format format,
                                                 int precision) {
    if (isnan(value) || isinf(value)) return Shortest(first, last, value);
    const char* pattern = format == chars_format::fixed ? "%.*f" : format == chars_format::scientific ? "%.*e" : "%.*g";
    // Has room for the largest double in fixed form, 309 digits, with a sign, a point and up to 88
    // decimals.
    char text[400];
    snprintf(text, sizeof text, pattern, precision, static_cast<double>(value));
    return Copy(first, last, text);
}

template <class Float> from_chars_result Read(const char* first, const char* last, Float& value) {
    // strtod takes what from_chars does not: leading spaces, a '+', hexadecimal without chars_format::hex.
    if (first == last || *first == ' ' || *first == '+' ||
        (last - first > 1 && first[0] == '0' && (first[1] | 32) == 'x'))
        return {first, errc::invalid_argument};
    // strtof and strtod need a terminated string, which the range from first to last does not
    // promise.
    const string text(first, last);
    char* end = nullptr;
    // The C functions set errno on a range error but do not clear it, so an older ERANGE would be
    // mistaken for this call's.
    errno = 0;
    const Float parsed = Parse<Float>(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    // Carries the offset from the copy back to the caller's text: for "1.5xyz" it is 3, so the
    // result points at the 'x'.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    // Assigned only on success; every error path above leaves the caller's value as it was.
    value = parsed;
    return {stop, errc{}};
}
}  // namespace float_chars

// float and double need their own overloads because the type decides the digits: 0.1f gives "0.1",
// but widened to double it would need "0.10000000149011612".
inline to_chars_result to_chars(char* first, char* last, float value) {
    return float_chars::Shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return float_chars::Shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return float_chars::Formatted(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return float_chars::Formatted(first, last, value, format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return float_chars::Read(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return float_chars::Read(first, last, value);
}
}  // namespace std
#endif
