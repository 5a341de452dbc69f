#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace engine {

// Loads another scene of the build when it starts, after `delay` seconds, in the background when `async`.
class SceneSwitch : public Component {
public:
    int buildIndex = 1;
    float delay = 0;
    bool async = true;

    void OnStart() override;
    float Progress() const { return load_ ? load_->progress : 0; }

private:
    Routine Run();
    std::shared_ptr<AsyncLoad> load_;
};

}  // namespace engine
