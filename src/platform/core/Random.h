/*
 * Declares a generator that owns its state, and a static front that forwards to one shared
 * instance. Code that needs a sequence undisturbed by other callers should hold its own Rng, since
 * every user of the front draws from the same state.
 */
#pragma once
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Seeded, platform-independent random numbers (xoshiro128**): the same seed gives the same run.
class Rng {
public:
    explicit Rng(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t NextU32();
    float Value();  // [0, 1]
    // The argument types choose the overload: Range(0, 1) is the integer one and can only return
    // 0, while Range(0.0f, 1.0f) covers the whole interval.
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

private:
    uint32_t s_[4];
};

// The game's shared generator.
class Random {
public:
    static void InitState(uint32_t seed) { rng().Seed(seed); }
    static float value() { return rng().Value(); }
    static int Range(int minInclusive, int maxExclusive) { return rng().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return rng().Range(minInclusive, maxInclusive); }
    static glm::vec2 insideUnitCircle() { return rng().InsideUnitCircle(); }
    static glm::vec3 insideUnitSphere() { return rng().InsideUnitSphere(); }
    static glm::vec3 onUnitSphere() { return rng().OnUnitSphere(); }
    static Rng& rng();
};

}  // namespace engine
