#pragma once
#include <vector>

// Something on the road ahead as the autopilot sees it, in world units.
struct Sighting {
    float x = 0, z = 0;  // where it stands (or will stand when the runner gets there)
    float reach = 0;     // the runner's centre within x +- reach touches it
    float worth = 0;     // what touching it is worth; below zero: keep away
};

struct RunnerView {
    float x = 0, z = 0;
    float speed = 1;            // forward, world units per second
    float minX = -1, maxX = 1;  // the side limits
};

// Whether the sighting is near enough (ahead, or just passed) to weigh on the choice; one that does not and
// is bad weighs nothing at all.
bool Counts(const Sighting& s, const RunnerView& runner);

// The x to steer to: the lane that collects the most worth over the road ahead, nearer things counting
// more and things past the next row only a little (there is time to change lanes again before them). A lane
// change sweeps through everything in between, so what is bad and close also counts on the way over.
// `currentTarget` keeps its lane unless another is clearly better.
float ChooseLane(const RunnerView& runner, const std::vector<Sighting>& ahead, float currentTarget);
