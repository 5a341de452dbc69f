#pragma once
#include <string>
#include <vector>

struct AppOptions;

// Many autopilot careers for balancing: career r (seed r) plays `options.levels` levels in a process and a
// data folder of its own, with A/B answers drawn from its seed. Prints one JSON line per level per career, in
// career order, with the career's number, seed, A/B answers and tuning values, and none of the wall-clock
// figures, so the same sweep prints the same lines.
struct SweepOptions {
    int runs = 0;       // careers 1..runs
    int jobs = 0;       // careers at once; 0: one per core
    std::string shard;  // "K/M": only the careers r with (r - 1) mod M = K - 1
};

// The careers a shard plays, from 1; false with `error` when `shard` is not "K/M" with 1 <= K <= M.
bool ShardRuns(int runs, const std::string& shard, std::vector<int>& careers, std::string& error);
// Exit status: 0 when every career played all its levels.
int RunSweep(const AppOptions& options, const SweepOptions& sweep);
