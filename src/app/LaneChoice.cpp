#include "app/LaneChoice.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kHorizon = 45;        // world units ahead that count
constexpr float kHalfWeightAt = 15;   // distance at which a thing counts half
constexpr float kSweepSeconds = 0.4f; // a lane change takes about this long: bad things this close are in the way
constexpr float kMoveCost = 0.3f;     // per world unit of sideways travel
constexpr float kStayBonus = 0.5f;    // keeps the lane against near-equal ones
constexpr float kStep = 0.2f;

bool Touches(float x, const Sighting& s) { return std::abs(x - s.x) < s.reach; }

bool SweepsThrough(float from, float to, const Sighting& s) {
    return std::max(from, to) > s.x - s.reach && std::min(from, to) < s.x + s.reach;
}

float LaneScore(float x, const RunnerView& runner, const std::vector<Sighting>& ahead) {
    float score = -kMoveCost * std::abs(x - runner.x);
    for (const Sighting& s : ahead) {
        const float dz = s.z - runner.z;
        if (dz < -0.3f || dz > kHorizon) continue;
        const bool inTheWay = s.worth < 0 && dz < runner.speed * kSweepSeconds;
        if (inTheWay ? SweepsThrough(runner.x, x, s) : Touches(x, s))
            score += s.worth / (1 + std::max(dz, 0.0f) / kHalfWeightAt);
    }
    return score;
}
}  // namespace

float ChooseLane(const RunnerView& runner, const std::vector<Sighting>& ahead, float currentTarget) {
    const float lo = std::min(runner.minX, runner.maxX), hi = std::max(runner.minX, runner.maxX);
    std::vector<float> lanes;
    for (float x = lo; x <= hi + 1e-4f; x += kStep) lanes.push_back(std::min(x, hi));
    for (const Sighting& s : ahead)
        if (s.worth > 0) lanes.push_back(std::clamp(s.x, lo, hi));
    lanes.push_back(std::clamp(currentTarget, lo, hi));

    float best = std::clamp(currentTarget, lo, hi), bestScore = -1e30f;
    for (float x : lanes) {
        float score = LaneScore(x, runner, ahead);
        if (std::abs(x - currentTarget) < 0.05f) score += kStayBonus;
        const bool better = score > bestScore + 1e-4f ||
                            (score > bestScore - 1e-4f && std::abs(x - runner.x) < std::abs(best - runner.x));
        if (better) {
            best = x;
            bestScore = score;
        }
    }
    return best;
}
