#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// A keyed float curve with Hermite tangents; outside its keys it holds the end values.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    // The same value; `segment` remembers the pair of keys last used, so a playhead that moves little
    // finds its keys without a search.
    float Evaluate(float time, int& segment) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    void AddKey(const Keyframe& key);
    float LastKeyTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    // Sets each key's tangents from its neighbours (for keys written without tangents).
    void SmoothTangents();
    bool operator==(const AnimationCurve&) const = default;

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

// Colour keys and alpha keys blended linearly over 0..1.
struct GradientColorKey {
    Color color;
    float time = 0;
    bool operator==(const GradientColorKey&) const = default;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;
};

}  // namespace engine
