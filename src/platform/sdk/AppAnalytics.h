#pragma once
#include <functional>

namespace engine {

// The app-analytics stand-in: it checks (and would fix) its dependencies asynchronously before named events
// may be collected; collection is off until the game switches it on.
class AppAnalytics {
public:
    enum class DependencyStatus { Available, Unavailable };
    // The answer comes at the end of the frame. `unavailable` makes the next checks fail (tests).
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    static void SetDependenciesAvailable(bool available);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool CollectionEnabled();
    static void Reset();
};

}  // namespace engine
