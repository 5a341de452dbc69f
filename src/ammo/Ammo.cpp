/*
 * Keeps one slot's number, texts and visible look in step. Init gathers the looks and hooks a
 * mirror slot to its target's event, so it has to run before SetValue, which finds no look to show
 * otherwise. Each later change passes through SetValue, which stores the number, writes the texts,
 * tells the listeners and swaps the look. MidGameStart and MidGameEnd change only the
 * presentation, not the value.
 */
#include "ammo/Ammo.h"

#include "ammo/Locating.h"
#include "feedback/AnimationPopup.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"
#include "weapons/BulletShell.h"

ENGINE_COMPONENT(Ammo, "Ammo") {
    t.Field("imitate", &Ammo::imitate)
        .Field("imitationTarget", &Ammo::imitationTarget)
        .Field("_value", &Ammo::_value)
        .Field("canvas", &Ammo::canvas)
        .Field("_textMesh", &Ammo::_textMesh)
        .Field("_textMesh1", &Ammo::_textMesh1);
}

namespace {
void Show(engine::Text* text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}
}  // namespace

void Ammo::Init() {
    rigidbody_ = GetComponent<engine::Rigidbody>();
    popUp_ = GetComponent<AnimationPopup>();
    _shells.clear();
    for (BulletShell* shell : GetComponentsInChildren<BulletShell>(true)) {
        shell->Init();
        _shells.emplace_back(shell);
    }
    // Both mirror fields must be set before Init, as Magazine::Init does. Only later changes
    // arrive this way; the value the target already has is not copied here.
    if (imitate && imitationTarget) imitationTarget->ValueChange.Add(this, &Ammo::SetValue);
}

void Ammo::SetValue(float value) {
    _value = value;
    ShowText(value);
    // Listeners run before this slot swaps its look, so CurrentShell still gives the old one to
    // them.
    ValueChange.Invoke(value);
    if (_shell) _shell->Deactivate(false);
    _shell = ShellFor(value);
    if (!_shell) return;
    _shell->Activate(true);
    // MidGameStart greys only the look worn at that moment, so a look chosen during the phase
    // needs it again.
    if (imitate && placementLook_) _shell->BecomeGrey();
}

void Ammo::ShowText(float value) {
    if (!_textMesh && !_textMesh1) return;
    const std::string text = Utils::LimitedFloatWithDot(value, 1, true);
    if (_textMesh) _textMesh->SetText(text);
    if (_textMesh1) _textMesh1->SetText(text);
}

// The first look whose range holds the value, else the last.
BulletShell* Ammo::ShellFor(float value) const {
    for (const auto& shell : _shells)
        if (shell && shell->InsideRange(value)) return shell.get();
    return _shells.empty() ? nullptr : _shells.back().get();
}

void Ammo::Active(bool active) { gameObject().SetActive(active); }

void Ammo::ShowCanvas(bool shown) {
    if (canvas) canvas->SetActive(shown);
}

void Ammo::MidGameStart() {
    placementLook_ = true;
    ShowCanvas(!imitate);
    if (!MoveWhileLocating()) {
        Show(_textMesh.get(), false);
        Show(_textMesh1.get(), true);
    }
    if (imitate && _shell) _shell->BecomeGrey();
}

void Ammo::MidGameEnd() {
    placementLook_ = false;
    ShowCanvas(true);
    Show(_textMesh.get(), true);
    Show(_textMesh1.get(), false);
    if (imitate && _shell) _shell->BackToOriginal();
}

void Ammo::ChangeLayer(int layerIndex) {
    for (const auto& shell : _shells)
        if (shell) shell->ChangeLayer(layerIndex);
}
