#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, double, int64_t, bool>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class ProgressionStatus { Start, Complete, Fail };

// The analytics stand-in: every event is appended as one JSON line to "analytics.jsonl" in the data folder,
//   {"event":"ad_impression","time":12.5,"params":{"ad_source":"HouseAds","value":0.012}}
// with the parameters in the order given and `time` the unscaled seconds of the run. Lines are flushed
// one by one, so a crash loses at most the event being written.
class Analytics {
public:
    static void LogEvent(const std::string& name, const AnalyticsParams& params = {});
    // A level's progression: "progression" with "status" (start, complete, fail) and "name".
    static void ProgressionEvent(ProgressionStatus status, const std::string& progression);

    // Off: events are dropped (collection not yet allowed).
    static void SetCollectionEnabled(bool enabled);
    static bool CollectionEnabled();

    static std::string FilePath();
    static const char* StatusName(ProgressionStatus status);

    // A random identifier for this installation, drawn once and kept in the data folder ("install_id").
    static const std::string& InstallId();
    static void Reset();  // forget the cached identifier and switches (tests)
};

}  // namespace engine
