/*
 * Plays one floating number from start to end. Init looks up the references once, StartShow wakes
 * the object and resets the clock, and OnUpdate then advances t and poses the child text from the
 * two curves until both are finished. Init must come first, because StartShow uses tr without a
 * check.
 */
#include "weapons/DamageTextScript.h"

#include "platform/content/Registry.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(DamageTextScript, "DamageTextScript") {}

void DamageTextScript::Init() {
    tr = &transform();
    txt = GetComponentInChildren<engine::Text>(true);
    trMove = txt ? &txt->transform() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    trCamera = camera ? &camera->transform() : nullptr;
    auto* canvas = GetComponentInParent<engine::Canvas>(true);
    isWorld = canvas && canvas->renderMode == engine::RenderMode::WorldSpace;
}

void DamageTextScript::StartShow(const glm::vec3& position, const std::string& text, const engine::Color& color,
                                 const engine::AnimationCurve& move, const engine::AnimationCurve& scale,
                                 float showSpeed, float spread) {
    gameObject().SetActive(true);
    const glm::vec2 u = engine::Random::insideUnitCircle();
    // A random point in a circle of radius spread shifts x and y, so that numbers from one spot
    // don't cover each other exactly.
    tr->SetPosition(position + glm::vec3(u.x * spread, u.y * spread, 0));
    if (txt) {
        txt->SetText(text);
        txt->color = color;
    }
    // Only the addresses are kept, so the caller's curves must outlive the animation.
    moveCurve = &move;
    scaleCurve = &scale;
    moveCurveLength = move.LastKeyTime();
    scaleCurveLength = scale.LastKeyTime();
    speed = showSpeed;
    t = 0;
    // Turning and posing at t = 0 right away keeps the reused text from appearing in its last
    // pose.
    FaceCamera();
    Apply();
    active = true;
}

void DamageTextScript::OnUpdate() {
    if (!active) return;
    FaceCamera();
    t += engine::Time::deltaTime() * speed;
    Apply();
    // The longer curve decides. With last keys at 0.5 and 0.8 and a speed of 2, the text hides
    // just after 0.4 seconds.
    if (t > moveCurveLength && t > scaleCurveLength) {
        active = false;
        gameObject().SetActive(false);
    }
}

void DamageTextScript::FaceCamera() {
    if (!isWorld || !trCamera) return;
    const glm::vec3 away = tr->position() - trCamera->position();
    // When text and camera practically coincide there is no direction to look along, so the old
    // rotation stays.
    if (glm::dot(away, away) > 1e-10f) tr->SetRotation(engine::LookRotation(away));
}

void DamageTextScript::Apply() {
    if (!trMove || !moveCurve) return;
    trMove->SetLocalPosition(engine::kUp * moveCurve->Evaluate(t));
    trMove->SetLocalScale(glm::vec3(scaleCurve->Evaluate(t)));
}
