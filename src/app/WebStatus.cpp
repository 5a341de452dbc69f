/*
 * Builds a JSON snapshot of the running game for a page's script. WebStatusJson reads the game's
 * managers and live components at the moment of the call, and leaves null, zero or no key where a
 * manager does not exist. CssMiddle turns an interface element's place into page coordinates, and
 * ShownTexts gathers the visible texts of one kind of component.
 */
#include "app/WebStatus.h"

#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include "app/FrontEnds.h"
#include "economy/ValueManager.h"
#include "economy/ValueText.h"
#include "feedback/LevelText.h"
#include "framework/BA.h"
#include "framework/PanelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/PlayerManager.h"

namespace {
const char* StatusName(BaseAssets::BA::GameStatus status) {
    using Status = BaseAssets::BA::GameStatus;
    switch (status) {
        case Status::Load: return "Load";
        case Status::Start: return "Start";
        case Status::Playing: return "Playing";
        case Status::Win: return "Win";
        case Status::Lose: return "Lose";
    }
    return "";
}

// The middle of an interface element, from the game's screen pixels (lower left of its picture) to CSS pixels
// from the canvas's top left.
nlohmann::json CssMiddle(const engine::SceneObject& control, const std::string& canvas) {
    const auto* rect = control.GetComponent<engine::RectTransform>();
    if (!rect) return nullptr;
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their average is the middle.
    const glm::vec2 middle = glm::vec2(corners[0] + corners[2]) * 0.5f;
    double cssWidth = 0, cssHeight = 0;
    int width = 0, height = 0;
    emscripten_get_element_css_size(canvas.c_str(), &cssWidth, &cssHeight);
    emscripten_get_canvas_element_size(canvas.c_str(), &width, &height);
    // Also keeps the scaling below from dividing by zero.
    if (width <= 0 || height <= 0) return nullptr;
    // The game counts y upward, CSS downward from the canvas's top. With a canvas 800 pixels high
    // shown at 400 CSS pixels, a middle at 100 and an origin of 50, y is 800 - 150 = 650, which
    // becomes 325 below.
    const double x = middle.x + engine::Screen::originX(), y = height - (middle.y + engine::Screen::originY());
    return {{"x", x * cssWidth / width}, {"y", y * cssHeight / height}};
}

// The texts shown by the active components of one kind.
template <class Shower, class TextOf> nlohmann::json ShownTexts(TextOf textOf) {
    // Starts as an array, so no match gives [] and not null.
    nlohmann::json texts = nlohmann::json::array();
    for (Shower* shower : engine::Engine::Get().FindAll<Shower>(false))
        if (const engine::Text* text = textOf(*shower); text && shower->gameObject().activeInHierarchy())
            texts.push_back(text->text);
    return texts;
}
}  // namespace

std::string WebStatusJson(const std::string& canvas) {
    using namespace BaseAssets;
    nlohmann::json status{
        {"status", StatusName(BA::gameStatus)},
        {"ready", PlayControlReady()},
        {"frame", engine::Time::frameCount()},
        {"levelsPassed", BA::Level()},
        {"money", ValueManager::Instance ? ValueManager::Instance->GetCurrent(Value::Type::Money) : 0.f},
        {"play", nullptr},
        {"endPanel", nullptr}};
    // Without a panel manager, "play" and "endPanel" stay null.
    if (PanelManager* panels = PanelManager::manager.get()) {
        if (engine::Transform* play = panels->transform().Find("Menu/Play Button"))
            status["play"] = CssMiddle(play->gameObject(), canvas);
        if (panels->IsShown(PanelType::win)) status["endPanel"] = "win";
        else if (panels->IsShown(PanelType::lose)) status["endPanel"] = "lose";
    }
    // "runnerX" has no null placeholder: the key is missing while there is no runner.
    if (PlayerManager* runner = PlayerManager::Instance.get()) status["runnerX"] = runner->transform().position().x;
    status["levelTexts"] = ShownTexts<LevelText>([](LevelText& l) { return l.GetComponent<engine::Text>(); });
    status["moneyTexts"] = ShownTexts<ValueText>([](ValueText& v) -> const engine::Text* {
        // Value texts of another type or currency give null, which ShownTexts skips.
        const bool money = v.type == ValueText::Type::Current && v.valueType == Value::Type::Money;
        return money ? v.textElement.get() : nullptr;
    });
    return status.dump();
}
