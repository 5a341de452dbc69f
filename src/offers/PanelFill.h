#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// Filling an offer panel's fields; a field the panel's content leaves empty is skipped.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
// A missing picture leaves the image as it is: the schedule offered a step past the last one.
void SetSprite(const engine::Ref<engine::Image>& image, const std::vector<engine::Sprite*>& sprites, int index);
