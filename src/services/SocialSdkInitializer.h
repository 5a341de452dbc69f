#pragma once
#include "platform/core/Component.h"

namespace Quorvex::GameUtils {

// Makes sure one social-SDK object exists once the first scene has loaded; the SDK itself does nothing in
// this build.
class SocialSdkInitializer : public engine::Component {
public:
    // Called once the first scene has loaded: creates the object when the scene has none.
    static void EnsureExists();
};

}  // namespace Quorvex::GameUtils
