#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Item;

// A menu icon or text about the current or the next weapon model. A menu holds one icon per model; only
// the one matching the chosen model shows.
class ItemInfoUI : public engine::Component {
public:
    enum class InfoType : int32_t { Current = 0, Next = 1 };

    InfoType infoType = InfoType::Current;

    void UpdateIcon();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    const Item* Chosen() const;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
    bool subscribed_ = false;
};
