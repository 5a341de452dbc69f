#pragma once
#include <charconv>
#include <string>

// The pop-ups' numbers: the shortest text that reads back as the same float ("30", "0.25"), with "."
// on every locale; level captions read "Level " and the number.
inline std::string DefaultFloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
inline std::string LevelCaption(int number) { return "Level " + std::to_string(number); }
