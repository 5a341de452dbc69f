#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorvex::GameUtils {

// The publisher's settings screen: close, data privacy, the language (only with more than one) and the
// version text, whose quick double tap opens the mediation debugger.
class SettingManager : public engine::Component {
public:
    static constexpr float kDoubleClickSeconds = 0.3f;
    static constexpr float kLandscapeMatch = 0.69f;

    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::Button> bClose, bCloseBlackBG, bDataPrivacy;
    engine::Ref<engine::SceneObject> panelBts;
    engine::Ref<engine::Button> bLang;
    engine::Ref<engine::Text> tVersion;
    engine::Ref<engine::Button> bVersion;
    float _versionLastClick = -1000;

    void Show();
    void Close();
    void DataPrivacy();
    void VersionClicked();
    void UpdateCanvasScaler();
    static std::string VersionText();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Quorvex::GameUtils
