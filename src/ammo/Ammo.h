#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody;
class SceneObject;
class Text;
}  // namespace engine
class AnimationPopup;
class BulletShell;

// One ammo slot: a value, shown as text and by the look whose value range holds it. A mirror slot
// follows the value of the slot it imitates.
class Ammo : public engine::Component {
public:
    bool imitate = false;
    engine::Ref<Ammo> imitationTarget;
    float _value = 0;
    engine::Ref<engine::SceneObject> canvas;  // holds the value texts
    engine::Ref<engine::Text> _textMesh;      // shown while running
    engine::Ref<engine::Text> _textMesh1;     // shown during the manual placement phase
    engine::Event<float> ValueChange;         // the new value, after every SetValue

    AnimationPopup* PopUp() const { return popUp_.get(); }
    float Value() const { return _value; }
    BulletShell* CurrentShell() const { return _shell.get(); }
    engine::Text* TextMesh() const { return _textMesh.get(); }
    engine::Rigidbody* Rigidbody() const { return rigidbody_.get(); }
    const std::vector<engine::Ref<BulletShell>>& Shells() const { return _shells; }

    void Init();
    void SetValue(float value);
    void Active(bool active);
    void MidGameStart();
    void MidGameEnd();
    void ChangeLayer(int layerIndex);

private:
    void ShowText(float value);
    BulletShell* ShellFor(float value) const;
    void ShowCanvas(bool shown);

    std::vector<engine::Ref<BulletShell>> _shells;
    engine::Ref<BulletShell> _shell;
    engine::Ref<AnimationPopup> popUp_;
    engine::Ref<engine::Rigidbody> rigidbody_;
    bool placementLook_ = false;  // between MidGameStart and MidGameEnd
};
