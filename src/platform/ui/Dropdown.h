#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace engine {

struct OptionData {
    std::string text;
    Sprite* image = nullptr;
};

// A choice among options: the caption shows the chosen one; a click opens a list below the control (on
// top of the whole canvas) and choosing an item sets `value` and notifies. A click outside the list closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<OptionData> options;
    int value_ = 0;  // content field "value"
    Ref<Text> captionText;
    Ref<Image> captionImage;
    float itemHeight = 64;
    Color listColor{0.15f, 0.17f, 0.22f, 0.96f};
    Color itemColor{1, 1, 1, 0.08f};
    Color itemTextColor{1, 1, 1, 1};
    UIEvent<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.get() != nullptr; }
    // Called by the list's items.
    void OnItemChosen(int index);

    void OnStart() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Ref<SceneObject> list_;
};

}  // namespace engine
