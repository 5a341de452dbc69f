#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace engine {
class Image;
}

namespace BaseAssets {

// The loading scene: loads the level scene in the background, shows the progress, fades out near the end.
class LoadManager : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    std::shared_ptr<engine::AsyncLoad> asyncOperation;
    bool fade = false;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace BaseAssets
