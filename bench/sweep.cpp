// A balancing sweep as a designer runs it: 200 autopilot careers of 20 levels, one process per career, on every
// core; its wall time, careers per second and levels per second. MUZZLE_SWEEP_RUNS, MUZZLE_SWEEP_LEVELS and
// MUZZLE_SWEEP_JOBS change the sweep's size and the careers played at once.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// The number of level lines the sweep printed, or -1 when it failed.
int CountLines(int fd) {
    int lines = 0;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        for (ssize_t i = 0; i < n; ++i) lines += buffer[i] == '\n';
    return lines;
}
}  // namespace

int main() {
    const int runs = Setting("MUZZLE_SWEEP_RUNS", 200), levels = Setting("MUZZLE_SWEEP_LEVELS", 20);
    const int jobs = Setting("MUZZLE_SWEEP_JOBS", static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::string> args = {MUZZLE_GAME_BINARY, "--headless",           "--sweep", std::to_string(runs),
                                     "--levels",         std::to_string(levels), "--jobs",  std::to_string(jobs)};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return 1;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&files, out[0]);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, MUZZLE_GAME_BINARY, &files, nullptr, argv.data(), environ) != 0) return 1;
    posix_spawn_file_actions_destroy(&files);
    ::close(out[1]);
    const int lines = CountLines(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && lines == runs * levels;
    std::printf("sweep of %d careers x %d levels on %d jobs: wall %.1f s, %.2f careers/s, %.1f levels/s%s\n", runs,
                levels, jobs, seconds, runs / seconds, lines / seconds,
                ok ? "" : "  (some careers did not play all their levels)");
    return ok ? 0 : 1;
}
