// Prints std::to_chars / std::from_chars results for floats and doubles, one case a line. Built with the
// desktop compiler and with Emscripten (where web/compat supplies them), the two outputs must be the same.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {
// The format arguments pick the overload: with none, the shortest text is written; with a format
// and a precision, the five-argument form is called.
template <class Float, class... Format> void Write(const char* what, Float value, Format... format) {
    char buffer[512];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    // to_chars writes no terminator, so the string is built from the returned end. It lives until
    // printf has returned.
    std::printf("%s %s\n", what, error == std::errc{} ? std::string(buffer, end).c_str() : "error");
}

template <class Float> void Read(const char* text) {
    // from_chars leaves the value alone on failure, so it needs a starting value for the
    // formatting below. A failed read prints "-" in place of it.
    Float value = -42;
    const std::string input(text);
    const auto [end, error] = std::from_chars(input.data(), input.data() + input.size(), value);
    const char* kind = error == std::errc{} ? "ok" : error == std::errc::invalid_argument ? "invalid" : "range";
    char shown[64];
    std::to_chars(shown, shown + sizeof shown, value);
    // The size separates the two types, read4 for float and read8 for double. The used count shows
    // where parsing stopped, which is 3 for "1.5xyz".
    std::printf(
        "read%zu '%s' %s used %td value %s\n", sizeof(Float), text, kind, end - input.data(),
        error == std::errc{} ? std::string(shown, std::to_chars(shown, shown + sizeof shown, value).ptr).c_str() : "-");
}
}  // namespace

int main() {
    // Includes both zeros, values on either side of the switch between fixed and scientific, and
    // the largest, smallest normal and smallest subnormal float.
    const float floats[] = {0.f,        -0.f,     1.f,    -1.f,     0.5f,          0.1f,   1200.f,          1e7f,
                            12345678.f, 0.0001f,  0.001f, 123.456f, 3.4028235e38f, 1e-45f, 1.17549435e-38f, 16777216.f,
                            2.5e-5f,    99999.99f};
    const double doubles[] = {0.0,
                              1.0,
                              0.1,
                              1e21,
                              1e22,
                              123456789.0,
                              3.141592653589793,
                              1e-7,
                              2.2250738585072014e-308,
                              1.7976931348623157e308,
                              5e-324,
                              0.3,
                              1e16,
                              123.456,
                              -7.25e-10};
    for (float f : floats) {
        Write("float", f);
        Write("float-sci6", f, std::chars_format::scientific, 6);
        // With precision 0, 0.5f is an exact half, so the output shows how ties are rounded.
        for (int precision : {0, 1, 3}) Write("float-fixed", f, std::chars_format::fixed, precision);
    }
    for (double d : doubles) {
        Write("double", d);
        Write("double-fixed2", d, std::chars_format::fixed, 2);
    }
    Write("float", std::numeric_limits<float>::infinity());
    Write("float", -std::numeric_limits<float>::infinity());
    Write("double", std::numeric_limits<double>::quiet_NaN());
    // 1234.5 takes six characters, so three bytes must give the error.
    char tiny[3];
    std::printf("short buffer %s\n", std::to_chars(tiny, tiny + sizeof tiny, 1234.5f).ec == std::errc::value_too_large
                                         ? "too large"
                                         : "fits");
    // Any bit pattern, shortest text and back.
    uint64_t state = 88172645463325252ull;
    auto next = [&state] { return state ^= state << 13, state ^= state >> 7, state ^= state << 17; };
    for (int i = 0; i < 3000; ++i) {
        // Separate statements fix the order of the two draws, which the comparison of outputs
        // depends on.
        const uint32_t bits32 = static_cast<uint32_t>(next());
        const uint64_t bits64 = next();
        float f;
        double d;
        // Copying the bytes keeps the exact bit pattern, so subnormals, infinities and NaNs can
        // turn up too.
        std::memcpy(&f, &bits32, sizeof f);
        std::memcpy(&d, &bits64, sizeof d);
        Write("any-float", f);
        Write("any-double", d);
        // 64 bytes are ample: the longest shortest-form double has 24 characters, as in
        // "-2.2250738585072014e-308".
        char text[64];
        Read<float>(std::string(text, std::to_chars(text, text + sizeof text, f).ptr).c_str());
        Read<double>(std::string(text, std::to_chars(text, text + sizeof text, d).ptr).c_str());
    }
    // The long integer lies exactly halfway between the largest float and 2^128. It rounds up out
    // of float's range but is an ordinary double, so the two reads must differ. "1e" has no
    // exponent digits, so only the "1" is consumed.
    for (const char* text : {"1.5",  "-2e3",   "0.1",    "abc",   " 1",
                             "\t1",  "+1",     "-0x1p3", "1e999", "1e-999",
                             "0x10", "1.5xyz", "inf",    "-inf",  "nan",
                             "",     ".5",     "5.",     "1e",    "340282356779733661637539395458142568448"}) {
        Read<float>(text);
        Read<double>(text);
    }
}
