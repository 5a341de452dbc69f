#include "app/LaneChoice.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kHorizon = 45;         // world units ahead that count
constexpr float kHalfWeightAt = 15;    // distance at which a thing counts half
constexpr float kSweepSeconds = 0.4f;  // a lane change takes about this long: bad things this close are in the way
constexpr float kMoveCost = 0.3f;      // per world unit of sideways travel
constexpr float kStayBonus = 0.5f;     // keeps the lane against near-equal ones
constexpr float kStep = 0.2f;
// Past the next row there is time to change lanes again: what lies further on only leans the choice.
constexpr float kRowSeconds = 0.8f;
constexpr float kLaterWeight = 0.25f;

// What hurts still counts while the runner is alongside it; what pays, until its middle is passed.
constexpr float kHazardBehind = 1.5f, kGainBehind = 0.3f;

// A sighting that counts, with what touching it adds to a lane's score: all that does not depend on the lane.
struct Counted {
    float x, reach, term;
    bool inTheWay;
};

bool Touches(float x, const Counted& c) { return std::abs(x - c.x) < c.reach; }

bool SweepsThrough(float from, float to, const Counted& c) {
    return std::max(from, to) > c.x - c.reach && std::min(from, to) < c.x + c.reach;
}

// In the order of `ahead`, so every lane adds up its terms as before.
void CountAhead(const RunnerView& runner, const std::vector<Sighting>& ahead, float rowEnd,
                std::vector<Counted>& out) {
    out.clear();
    for (const Sighting& s : ahead) {
        if (!Counts(s, runner)) continue;
        const float dz = std::max(s.z - runner.z, 0.0f);
        const bool inTheWay = s.worth < 0 && dz < runner.speed * kSweepSeconds;
        out.push_back({s.x, s.reach, s.worth / (1 + dz / kHalfWeightAt) * (s.z > rowEnd ? kLaterWeight : 1.0f),
                       inTheWay});
    }
}

float LaneScore(float x, const RunnerView& runner, const std::vector<Counted>& counted) {
    float score = -kMoveCost * std::abs(x - runner.x);
    for (const Counted& c : counted)
        if (c.inTheWay ? SweepsThrough(runner.x, x, c) : Touches(x, c)) score += c.term;
    return score;
}

// The far end of the next row: everything from the nearest thing ahead to a little after it.
float RowEnd(const RunnerView& runner, const std::vector<Sighting>& ahead) {
    float nearest = runner.z + kHorizon;
    for (const Sighting& s : ahead)
        if (Counts(s, runner) && s.worth != 0) nearest = std::min(nearest, std::max(s.z, runner.z));
    return nearest + runner.speed * kRowSeconds;
}
}  // namespace

bool Counts(const Sighting& s, const RunnerView& runner) {
    const float dz = s.z - runner.z;
    return dz >= -(s.worth < 0 ? kHazardBehind : kGainBehind) && dz <= kHorizon;
}

float ChooseLane(const RunnerView& runner, const std::vector<Sighting>& ahead, float currentTarget) {
    const float lo = std::min(runner.minX, runner.maxX), hi = std::max(runner.minX, runner.maxX);
    static thread_local std::vector<Counted> counted;  // kept for its capacity, room for all of `ahead`'s
    counted.reserve(ahead.capacity());
    CountAhead(runner, ahead, RowEnd(runner, ahead), counted);
    float best = std::clamp(currentTarget, lo, hi), bestScore = -1e30f;
    auto consider = [&](float x) {
        float score = LaneScore(x, runner, counted);
        if (std::abs(x - currentTarget) < 0.05f) score += kStayBonus;
        const bool better = score > bestScore + 1e-4f ||
                            (score > bestScore - 1e-4f && std::abs(x - runner.x) < std::abs(best - runner.x));
        if (better) {
            best = x;
            bestScore = score;
        }
    };
    // The lanes in steps across the road, then the line of each thing worth taking, then the current target.
    for (float x = lo; x <= hi + 1e-4f; x += kStep) consider(std::min(x, hi));
    // Pickups in a row share their line: the same x again right after itself cannot change the choice.
    float last = 0;
    bool any = false;
    for (const Sighting& s : ahead) {
        if (s.worth <= 0) continue;
        const float x = std::clamp(s.x, lo, hi);
        if (any && x == last) continue;
        consider(x);
        last = x;
        any = true;
    }
    consider(std::clamp(currentTarget, lo, hi));
    return best;
}
