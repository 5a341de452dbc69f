#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The A/B test: each player gets a fixed yes/no answer per sample name, drawn once and kept in the data
// folder ("abtest.json"). An override ("Limit" or "Limit=no") fixes the answer for this run.
class AbTest {
public:
    static bool IsPlayerSample(const std::string& sample);
    // The first sample the player belongs to, or "" (shown on the publisher's settings screen).
    static std::string PlayerSampleName();
    static void SetOverride(const std::string& setting);
    // Answers not yet in the data folder follow from `seed` instead of a fresh random draw, so a session
    // started with a given seed on an empty folder plays the same game every time.
    static void SeedFreshDraws(std::optional<uint32_t> seed);
    // The answers read from the data folder or drawn in this run so far, overrides aside.
    static std::map<std::string, bool> KnownAnswers() { return Answers(); }
    static void Reset();  // forget the loaded answers and overrides (tests)

private:
    static std::map<std::string, bool>& Answers();
    static void EnsureLoaded();
};

}  // namespace engine
