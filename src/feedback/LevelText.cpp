#include "feedback/LevelText.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(LevelText, "LevelText") {
    t.Field("additional", &LevelText::additional).Field("addToEnd", &LevelText::addToEnd);
}

std::string LevelText::Compose(const std::string& additional, bool addToEnd, int levelsPassed) {
    return addToEnd ? std::to_string(levelsPassed) + additional : additional + std::to_string(levelsPassed + 1);
}

void LevelText::OnStart() {
    // Our one text element serves as both the plain and the rich kind.
    if (auto* text = GetComponent<engine::Text>()) text->text = Compose(additional, addToEnd, BaseAssets::BA::Level());
}
