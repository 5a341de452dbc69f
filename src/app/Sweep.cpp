/*
 * Plays many independent careers as child processes of this same program and merges their results
 * into one stream of JSON lines. The run numbers are picked first, then a pool of children is kept
 * full; each writes into its own folder under a temporary root, and its output is read back once
 * it has ended. Reports come out in run order whatever order the children finish in. Results go to
 * stdout, and messages and the closing summary to stderr, so the two can be piped apart.
 */
#include "app/Sweep.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/FrontEnds.h"
#include "app/Tuning.h"

extern char** environ;

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {
// The game's A/B samples. A career's answers follow from its seed, so a sweep plays both sides of each
// sample and the same sweep plays the same careers; a --sample answer holds for every career.
constexpr const char* kSamples[] = {"Limit", "Gun"};

// `pid` is set by the spawn, and `status` holds the raw wait status, not an exit code, so it must
// be read through the wait macros.
struct Career {
    int run = 0;
    fs::path folder;
    pid_t pid = -1;
    int status = 0;
};

// The run number doubles as the seed. The content folder is made absolute, so it doesn't depend on
// the working directory, and repeated options are passed on one by one in their given order.
std::vector<std::string> CareerArguments(const AppOptions& options, const Career& career) {
    std::vector<std::string> args = {"muzzlerush",    "--headless",
                                     "--autoplay",    "--json",
                                     "--levels",      std::to_string(options.levels),
                                     "--seed",        std::to_string(career.run),
                                     "--data-dir",    (career.folder / "data").string(),
                                     "--content-dir", fs::absolute(options.contentDir).string()};
    for (const std::string& sample : options.samples) args.insert(args.end(), {"--sample", sample});
    if (!options.levelTemplate.empty()) args.insert(args.end(), {"--level-template", options.levelTemplate});
    for (const std::string& setting : options.settings) args.insert(args.end(), {"--set", setting});
    return args;
}

// The answers depend on the run number alone, so a run gets the same ones in any shard or job
// count. Sample 0 reads bit 7 of the mixed value and sample 1 reads bit 36.
ordered_json SampleAnswers(int run) {
    ordered_json answers = ordered_json::object();
    uint64_t bits = static_cast<uint64_t>(run) * 0x9e3779b97f4a7c15ull;  // one mixing round of splitmix64
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ull;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebull;
    bits ^= bits >> 31;
    for (size_t i = 0; i < std::size(kSamples); ++i) answers[kSamples[i]] = ((bits >> (i * 29 + 7)) & 1u) != 0;
    return answers;
}

// As the career plays them: with the --sample answers, which the career is given too.
ordered_json CareerSamples(const AppOptions& options, int run) {
    ordered_json answers = SampleAnswers(run);
    for (const std::string& sample : options.samples) {
        // "Gun=no" gives false; a bare "Gun" counts as yes, and so does any value other than no,
        // false or 0.
        const size_t equals = sample.find('=');
        const std::string value = equals == std::string::npos ? "yes" : sample.substr(equals + 1);
        answers[sample.substr(0, equals)] = !(value == "no" || value == "false" || value == "0");
    }
    return answers;
}

// Our own program, started with the career's arguments (no shell), its output into the career's folder.
bool Start(const AppOptions& options, Career& career) {
    std::error_code ec;
    fs::create_directories(career.folder / "data", ec);
    // The stream is a temporary that closes at the end of this statement, so the file is written
    // out before the child starts.
    std::ofstream(career.folder / "data" / "abtest.json") << SampleAnswers(career.run).dump();
    const std::vector<std::string> args = CareerArguments(options, career);
    // These pointers reach into the strings of `args`, which must stay alive and unchanged until
    // the spawn returns. The list has to end with a null.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string out = (career.folder / "out.jsonl").string(), err = (career.folder / "err.txt").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The link names the running executable itself, wherever it was started from. posix_spawn
    // returns its error number directly, so that value goes to strerror rather than errno.
    const int failed = posix_spawn(&career.pid, "/proc/self/exe", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) std::fprintf(stderr, "sweep: career %d could not start: %s\n", career.run, std::strerror(failed));
    return failed == 0;
}

// Blank lines are skipped; a file that is empty or can't be opened gives an empty string.
std::string LastLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

// The career's level lines, with its number, seed and tuning; false when it did not play all its levels.
bool Report(const AppOptions& options, const Career& career) {
    ordered_json settings = ordered_json::object();
    for (const std::string& s : options.settings) {
        // Split at the first equals sign, so "a=b=c" gives the name "a" and the value "b=c".
        const size_t equals = s.find('=');
        settings[s.substr(0, equals)] = s.substr(equals + 1);
    }
    std::ifstream in(career.folder / "out.jsonl");
    int levels = 0;
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a line that isn't valid JSON comes back as a discarded
        // value, which is no object and is skipped like the totals line.
        const ordered_json level = ordered_json::parse(line, nullptr, false);
        if (!level.is_object() || level.contains("total")) continue;
        ordered_json out = {{"run", career.run},
                            {"seed", career.run},
                            {"samples", CareerSamples(options, career.run)},
                            {"set", settings}};
        // The wall time is left out because it differs between otherwise equal runs.
        for (const auto& [key, value] : level.items())
            if (key != "wall_ms") out[key] = value;
        std::printf("%s\n", out.dump().c_str());
        ++levels;
    }
    std::fflush(stdout);
    // A career that never started carries status -1, which doesn't read as a normal exit, so it
    // fails here too.
    const bool exited = WIFEXITED(career.status) && WEXITSTATUS(career.status) == 0;
    if (exited && levels == options.levels) return true;
    std::fprintf(stderr, "sweep: career %d stopped after %d of %d levels: %s\n", career.run, levels, options.levels,
                 LastLine(career.folder / "err.txt").c_str());
    return false;
}

// The parsed values are dropped; what counts is that a bad setting stops the sweep once, before
// any child is started.
bool CheckSettings(const AppOptions& options) {
    std::vector<TuningValue> tunings;
    return ParseTunings(options.settings, options.contentDir, tunings);
}
}  // namespace

// Deals the runs out in turn: 10 runs with "2/3" give 2, 5 and 8, and an empty shard gives all of
// them. The trailing %c catches leftovers, so "2/3x" converts three fields and is refused. On an
// error `careers` is left as it was.
bool ShardRuns(int runs, const std::string& shard, std::vector<int>& careers, std::string& error) {
    int part = 1, parts = 1;
    char rest = 0;
    if (!shard.empty() &&
        (std::sscanf(shard.c_str(), "%d/%d%c", &part, &parts, &rest) != 2 || part < 1 || parts < 1 || part > parts)) {
        error = "--shard '" + shard + "': expected K/M with 1 <= K <= M";
        return false;
    }
    careers.clear();
    for (int run = part; run <= runs; run += parts) careers.push_back(run);
    return true;
}

// Returns 0 when every career played all its levels, 1 when one fell short or the temporary folder
// could not be made, and 2 for a bad shard or setting.
int RunSweep(const AppOptions& options, const SweepOptions& sweep) {
    std::vector<int> runs;
    std::string error;
    if (!ShardRuns(sweep.runs, sweep.shard, runs, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!CheckSettings(options)) return 2;
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "muzzlerush-sweep-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("sweep: temporary folder");
        return 1;
    }
    const fs::path root = pattern;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Never more jobs than careers: 8 cores, no job count given and 3 runs make 3 jobs. The outer
    // bound keeps it at 1 when there are no runs.
    const int jobs = std::max(1, std::min(sweep.jobs > 0 ? sweep.jobs : cores, static_cast<int>(runs.size())));
    const auto start = std::chrono::steady_clock::now();

    std::vector<Career> careers;
    for (int run : runs) careers.push_back({run, root / std::to_string(run)});
    // Maps a child's pid to its index in `careers`, as children end in any order.
    std::map<pid_t, size_t> running;
    size_t next = 0, reported = 0;
    std::vector<bool> done(careers.size());
    bool allPlayed = true;
    while (reported < careers.size()) {
        while (next < careers.size() && static_cast<int>(running.size()) < jobs) {
            Career& career = careers[next];
            if (Start(options, career)) {
                running[career.pid] = next;
            } else {
                career.status = -1;  // reported as stopped
                done[next] = true;
            }
            ++next;
        }
        int status = 0;
        // When every start in this round failed there may be no child to wait for. Otherwise this
        // blocks until one ends, which frees a place for the next.
        if (!running.empty()) {
            const pid_t pid = ::waitpid(-1, &status, 0);
            if (auto it = running.find(pid); it != running.end()) {
                careers[it->second].status = status;
                done[it->second] = true;
                running.erase(it);
            }
        }
        // If career 3 ends before career 1, it waits here with its folder intact until 1 and 2 are
        // reported.
        for (; reported < careers.size() && done[reported]; ++reported) {  // in career order
            // Report stands on the left so that it still runs after an earlier career has failed.
            allPlayed = Report(options, careers[reported]) && allPlayed;
            std::error_code ec;
            fs::remove_all(careers[reported].folder, ec);
        }
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "sweep: %zu careers of %d levels, %d jobs: wall %.1f s, %.2f careers/s\n", careers.size(),
                 options.levels, jobs, seconds, seconds > 0 ? static_cast<double>(careers.size()) / seconds : 0);
    return allPlayed ? 0 : 1;
}
