#pragma once

namespace engine {

// The install-attribution stand-in: started once the ad mediation is up; it records that it started.
class Attribution {
public:
    static void Start();
    static bool Started();
    static void Reset();
};

}  // namespace engine
