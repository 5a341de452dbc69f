#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
}

namespace BaseAssets {

// Darkens or brightens the whole screen; the image catches touches while a fade runs.
class FadeScript : public engine::Component {
public:
    static inline engine::Ref<FadeScript> fadeScript;

    std::function<void()> action;
    engine::Color colorFrom, colorTo;
    engine::Ref<engine::Image> image;
    bool animate = false;
    float time = 0;

    static void StartFade(bool fadeToBlack, std::function<void()> action);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;

private:
    void Begin(bool fadeToBlack, std::function<void()> onDone);
};

}  // namespace BaseAssets
