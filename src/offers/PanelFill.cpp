/*
 * Shared setters that spare the panels their own null and range checks.
 */
#include "offers/PanelFill.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::vector<engine::Sprite*>& sprites, int index) {
    engine::Image* i = image.get();
    // With three sprites, only indexes 0 to 2 change the image.
    if (i && index >= 0 && static_cast<size_t>(index) < sprites.size()) i->sprite = sprites[static_cast<size_t>(index)];
}
