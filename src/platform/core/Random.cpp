/*
 * Expands one 32-bit seed into four state words and derives integers, floats and points from them.
 * Every draw advances the same state, so adding, removing or reordering draws shifts the results
 * that follow for a given seed.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint32_t SplitMix(uint32_t& state) {
    uint32_t z = (state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
}  // namespace

void Rng::Seed(uint32_t seed) {
    // SplitMix advances seed through its reference, so the four words differ.
    for (auto& s : s_) s = SplitMix(seed);
}

uint32_t Rng::NextU32() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Rng::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

int Rng::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the state does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The 64-bit subtraction keeps wide ranges from overflowing int.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU32() % span));
}

float Rng::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

glm::vec2 Rng::InsideUnitCircle() {
    const float angle = Value() * 6.28318530718f;
    // The square root spreads points evenly by area; without it they would crowd the centre.
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

glm::vec3 Rng::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 6.28318530718f;
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// The cube root does the same for volume.
glm::vec3 Rng::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Rng& Random::rng() {
    static Rng shared(1);
    return shared;
}

}  // namespace engine
