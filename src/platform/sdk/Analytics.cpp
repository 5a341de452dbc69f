/*
 * Appends events as JSON lines to one file and keeps a random install identifier in another.
 * LogEvent is the common path: it checks the collection switch, builds an ordered object with
 * ToJson converting each parameter, then opens the file in append mode for that single line.
 * ProgressionEvent goes through it as well. The switch, the warn-once flag and the cached
 * identifier share one function-local state without a lock, so calls must not overlap across
 * threads.
 */
#include "platform/sdk/Analytics.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/DataDirectory.h"

namespace engine {
namespace {
struct State {
    bool enabled = true;
    bool warned = false;
    std::string installId;
};
State& S() {
    static State state;
    return state;
}

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using V = std::decay_t<decltype(v)>;
            // JSON has no NaN or infinity; an unusable number is written as null rather than breaking the line.
            if constexpr (std::is_same_v<V, double>)
                if (!std::isfinite(v)) return nullptr;
            return v;
        },
        value);
}

std::string DrawInstallId() {
    std::random_device device;
    // The clock is mixed into the seed so that runs still differ where random_device yields a
    // fixed sequence.
    std::mt19937_64 draw(device() ^ static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    static const char* kHex = "0123456789abcdef";
    std::string id;
    // The low four bits of each draw pick one digit: a draw ending in binary 1011 gives index 11,
    // 'b'.
    for (int i = 0; i < 32; ++i) id += kHex[draw() & 15u];
    return id;
}
}  // namespace

std::string Analytics::FilePath() { return DataDirectory::File("analytics.jsonl"); }

void Analytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    State& s = S();
    // Events logged while collection is off are lost, not queued for later.
    if (!s.enabled) return;
    nlohmann::ordered_json line;
    line["event"] = name;
    line["time"] = Time::unscaledTimeAsDouble();
    // `fields` refers into `line`, whose members ordered_json keeps in a vector; adding another
    // key to `line` here could leave the reference dangling. A repeated parameter key keeps its
    // first position and takes the last value.
    nlohmann::ordered_json& fields = line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) fields[key] = ToJson(value);
    std::ofstream out(FilePath(), std::ios::app);
    out << line.dump() << '\n';
    out.flush();
    // Checked after the flush, so a failed open and a failed write both show. The warning appears
    // once until Reset, though every event still tries to write.
    if (!out && !s.warned) {
        s.warned = true;
        Log::Err("[Analytics] events cannot be written to ", FilePath());
    }
}

const char* Analytics::StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value cast from outside the enumeration.
    return "start";
}

void Analytics::ProgressionEvent(ProgressionStatus status, const std::string& progression) {
    // The explicit std::string selects the text alternative; under older variant rules a bare
    // const char* could become a bool.
    LogEvent("progression", {{"status", std::string(StatusName(status))}, {"name", progression}});
}

void Analytics::SetCollectionEnabled(bool enabled) { S().enabled = enabled; }
bool Analytics::CollectionEnabled() { return S().enabled; }

const std::string& Analytics::InstallId() {
    State& s = S();
    if (!s.installId.empty()) return s.installId;
    const std::string path = DataDirectory::File("install_id");
    {
        // The inner block closes the reader before the same path is opened for truncation below.
        std::ifstream in(path);
        std::string stored;
        // Extraction stops at whitespace, so the trailing newline is not counted. A missing file,
        // 31 digits or an uppercase letter all fail here, and a new identifier replaces the old
        // content.
        if (in >> stored && stored.size() == 32 && stored.find_first_not_of("0123456789abcdef") == std::string::npos)
            return s.installId = stored;
    }
    s.installId = DrawInstallId();
    std::ofstream out(path, std::ios::trunc);
    out << s.installId << '\n';
    return s.installId;
}

// Files stay as they are, so the next InstallId call reads a validly stored identifier back.
// References it handed out earlier see the string emptied.
void Analytics::Reset() { S() = State{}; }

}  // namespace engine
