// Start-up: from process start to the first frame in which the menu's play control can be pressed, and the
// resident memory then, headless and in a window (SDL's offscreen driver when there is no display), and headless
// with a record whose upgrade levels are at the highest the game keeps (prices are summed level by level).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Reading {
    double ms = -1, mb = -1;
};

const char* kMaxedRecord =
    R"({"level":1,"sounds":true,"haptics":true,"upgradeData":{"Damage":10000,"FireRate":10000,"Income":10000,)"
    R"("Evolution":10000},"gameValues":{},"highScore":0,"ammoPlacingLearned":false,"boughtGloveIndex":0,)"
    R"("earnedDamageRvAmount":0,"bulletCapacityLevel":0,"gateLevel":0,"evoTargetLevel":0,"weaponLevel":0})";

Reading RunOnce(const std::string& args, const char* record) {
    const std::string dir = (std::filesystem::temp_directory_path() / "muzzle-bench-startup").string();
    std::filesystem::remove_all(dir);
    if (record) {
        std::filesystem::create_directories(dir);
        const std::string json = dir + "/record.json";
        if (FILE* f = std::fopen(json.c_str(), "w")) {
            std::fputs(record, f);
            std::fclose(f);
        }
        const std::string import =
            std::string(MUZZLE_GAME_BINARY) + " --data-dir " + dir + " --import-save " + json + " >/dev/null 2>&1";
        if (std::system(import.c_str()) != 0) return {};
    }
    const std::string command =
        std::string(MUZZLE_GAME_BINARY) + " --report-ready --data-dir " + dir + " " + args + " 2>/dev/null";
    Reading r;
    if (FILE* out = popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, out))
            std::sscanf(line, "ready: %lf ms after process start, frame %*d, resident %lf MB", &r.ms, &r.mb);
        pclose(out);
    }
    return r;
}

void Measure(const char* label, const std::string& args, int runs, const char* record = nullptr) {
    std::vector<double> ms, mb;
    for (int i = 0; i < runs; ++i) {
        const Reading r = RunOnce(args, record);
        if (r.ms < 0) {
            std::printf("%-9s no ready line (is the game built?)\n", label);
            return;
        }
        ms.push_back(r.ms);
        mb.push_back(r.mb);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(mb.begin(), mb.end());
    std::printf("%-9s ready after %.0f ms (median of %d, best %.0f), resident %.1f MB   (targets: 300 ms, 120 MB)\n",
                label, ms[ms.size() / 2], runs, ms.front(), mb[mb.size() / 2]);
}

}  // namespace

int main() {
    const int runs = 5;
    Measure("headless", "--headless", runs);
    Measure("maxed", "--headless", runs, kMaxedRecord);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Measure("window", "", runs);
    return 0;
}
