#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

// An overlay canvas on a 720 x 1280 screen with a 720 x 1280 reference: canvas units are pixels and the
// canvas origin (its centre) is at screen (360, 640).
struct UIFixture {
    engine::Engine engine;
    engine::Canvas* canvas = nullptr;
    UIFixture() {
        engine::Screen::SetSize(720, 1280);
        engine::Screen::ClearSafeArea();
        engine::SceneObject* root = engine::SceneObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        canvas = root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
    }
    ~UIFixture() { engine::Screen::SetSize(720, 1280); }

    // A child element: anchors at the parent's centre unless set later.
    template <class... Components>
    engine::RectTransform* Element(const std::string& name, glm::vec2 position, glm::vec2 size,
                                   engine::Transform* parent = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent ? parent : &canvas->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        (o->AddComponent<Components>(), ...);
        return rt;
    }
    void Layout() { engine::UISystem::Get().UpdateLayout(); }
};
