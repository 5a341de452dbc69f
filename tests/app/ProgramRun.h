#pragma once
#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

// Runs a shell command (the game's own program with test-made arguments); its exit status and what it
// printed to standard output.
inline std::pair<int, std::string> RunProgram(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> chunk{};
    while (pipe && std::fgets(chunk.data(), chunk.size(), pipe)) output += chunk.data();
    const int status = pipe ? ::pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
