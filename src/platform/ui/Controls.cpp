/*
 * Turns pointer events into control state, and control state into tints, anchors and list objects.
 * A press sets a flag that Selectable::UpdateLayout later turns into a colour. A slider maps the
 * pointer to a fraction of its area, stores the value and notifies, and its own UpdateLayout then
 * moves the fill and handle to match. A dropdown builds its list under the root canvas when
 * clicked, and the list's items and blocker call back into it to choose or close. The plain value
 * setters notify only on a change; the WithoutNotify ones stay silent.
 */
#include <cmath>

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Slider.h"

namespace engine {

ENGINE_RECORD(ColorBlock, "ColorBlock") {
    t.Field("normalColor", &ColorBlock::normalColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}
ENGINE_ENUM(SelectableTransition,
            {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}});
ENGINE_COMPONENT(Selectable, "Selectable") {
    t.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic);
}
ENGINE_COMPONENT(Button, "Button") { t.Base<Selectable>().Field("onClick", &Button::onClick); }
ENGINE_ENUM(SliderDirection, {{"LeftToRight", SliderDirection::LeftToRight},
                              {"RightToLeft", SliderDirection::RightToLeft},
                              {"BottomToTop", SliderDirection::BottomToTop},
                              {"TopToBottom", SliderDirection::TopToBottom}});
ENGINE_COMPONENT(Slider, "Slider") {
    t.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged);
}
ENGINE_RECORD(OptionData, "OptionData") { t.Field("text", &OptionData::text).Field("image", &OptionData::image); }
ENGINE_COMPONENT(Dropdown, "Dropdown") {
    t.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value_)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("listColor", &Dropdown::listColor)
        .Field("itemColor", &Dropdown::itemColor)
        .Field("itemTextColor", &Dropdown::itemTextColor)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

// ---------------------------------------------------------------- Selectable

void Selectable::OnCreate() {
    // A graphic assigned beforehand is kept; otherwise the one on the same object is tinted.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { Canvas::MarkLayoutChanged(transform()); }

// The pressed flag is dropped here because the release may not reach a disabled control, which
// would then come back looking pressed. White undoes the tint, since UpdateLayout uses it as the
// neutral colour too.
void Selectable::OnDisable() {
    Canvas::MarkLayoutChanged(transform());
    pressed_ = false;
    if (Graphic* g = targetGraphic.get()) g->SetTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

// Clears without asking IsInteractable, so a control made non-interactable during a press does not
// stay pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::UpdateLayout() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (transition != SelectableTransition::ColorTint) {
        // Written on each pass, so a tint left from an earlier ColorTint setting goes away.
        g->SetTint(Color::White());
        return;
    }
    // Disabled wins over pressed. The multiplier then scales alpha along with the colour: a
    // channel of 0.4 with a multiplier of 2 becomes 0.8.
    const Color& c = !interactable ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    const float m = colors.colorMultiplier;
    g->SetTint(Color(c.r * m, c.g * m, c.b * m, c.a * m));
}

// ---------------------------------------------------------------- Button

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Press();
}

// Does not ask IsInteractable; that check is made in OnPointerClick, so a direct call notifies in
// either state.
void Button::Press() { onClick.Invoke(); }

// ---------------------------------------------------------------- Slider

float Slider::Clamp(float v) const {
    // The limits may be given in reverse order, and std::clamp requires the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

// Clamps again on reading, because value_ can come from content and the limits can change after it
// was stored.
float Slider::value() const { return Clamp(value_); }

void Slider::SetValue(float v) {
    const float next = Clamp(v);
    if (next == value_) return;
    // Stored before notifying, so a listener reads the new value, and one that sets the same value
    // again ends at the comparison above instead of looping.
    value_ = next;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

// Also works with reversed limits: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25. Equal
// limits give 0 to avoid dividing by zero.
float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value() - minValue) / (maxValue - minValue));
}

// From 10 to 20, a fraction of 0.25 gives 12.5, which SetValue rounds to 13 when wholeNumbers is
// set.
void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * Clamp01(v)); }

// The base call records the press for the tint; the value then jumps to the pressed point without
// waiting for a drag.
void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    // The value follows the pointer across the area the fill or handle moves in.
    const RectTransform* area = nullptr;
    // The handle's parent is preferred, then the fill's, and the slider's own rectangle is the
    // last resort.
    for (const RectTransform* part : {handleRect.get(), fillRect.get()})
        if (part && part->transform().parent()) {
            area = part->transform().parent()->gameObject().GetComponent<RectTransform>();
            if (area) break;
        }
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? const_cast<Canvas*>(canvas)->rootCanvas()->EventCamera() : nullptr;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0) return;
    // With an area from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed. A pointer beyond the ends gives a fraction outside 0 to 1, which
    // SetNormalizedValue clamps, so dragging too far holds the value at its limit.
    float t = (local[a] - r.min()[a]) / length;
    if (reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

// Only the anchors along the slider's axis change; those across it are kept. At a normalized value
// of 0.25 the fill spans 0 to 0.25 with the handle at 0.25; reversed, the fill spans 0.75 to 1
// with the handle at 0.75.
void Slider::UpdateLayout() {
    Selectable::UpdateLayout();
    const float nv = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 min = fill->anchorMin(), max = fill->anchorMax();
        min[a] = reversed() ? 1 - nv : 0;
        max[a] = reversed() ? 1 : nv;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 min = handle->anchorMin(), max = handle->anchorMax();
        min[a] = max[a] = reversed() ? 1 - nv : nv;
        handle->SetAnchors(min, max);
    }
}

// ---------------------------------------------------------------- Dropdown

namespace {
// The pieces of an open list.
class DropdownItem : public Component, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.get()) d->OnItemChosen(index);
    }
};
class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.get()) d->Hide();
    }
};

// A zero size delta makes the element exactly as large as the area between its anchors. Where both
// anchors meet on an axis that size is zero, so the caller must set it afterwards, as Show does
// for the item height.
RectTransform* Stretch(SceneObject* o, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(glm::vec2(0));
    return rt;
}
}  // namespace

ENGINE_COMPONENT(DropdownItem, "DropdownItem") {
    t.Field("owner", &DropdownItem::owner).Field("index", &DropdownItem::index);
}
ENGINE_COMPONENT(DropdownBlocker, "DropdownBlocker") { t.Field("owner", &DropdownBlocker::owner); }

void Dropdown::OnStart() { RefreshShownValue(); }

// The list hangs under the root canvas and not under this control, so disabling the control would
// leave it open without this Hide.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

// Out-of-range indices are clamped: with three options, 7 selects index 2. Without options the
// value is 0. The caption is refreshed before listeners run, so they see it up to date.
void Dropdown::SetValue(int v) {
    const int next = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    // Needed even though value_ is unchanged: the index may have pointed past the end until these
    // options arrived.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

// An index outside the options, as content may supply, blanks the caption. The image is disabled
// when the option has no sprite, so no empty picture is drawn.
void Dropdown::RefreshShownValue() {
    const OptionData* shown =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (Text* caption = captionText.get()) caption->text = shown ? shown->text : "";
    if (Image* image = captionImage.get()) {
        image->sprite = shown ? shown->image : nullptr;
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    Canvas* near = GetComponentInParent<Canvas>();
    RectTransform* own = GetComponent<RectTransform>();
    // Without options there is nothing to list, and a second list would replace the reference to
    // the first, which Hide could then no longer close.
    if (!near || !own || options.empty() || IsExpanded()) return;
    Canvas* canvas = near->rootCanvas();
    SceneObject* list = SceneObject::Create("Dropdown List", &canvas->transform());
    list->SetLayer(canvas->gameObject().layer());
    Stretch(list, glm::vec2(0), glm::vec2(1));
    auto* blockerImage = list->AddComponent<Image>();
    // Invisible, but stretched over the whole canvas so that clicks outside the items land on the
    // blocker.
    blockerImage->color = Color::Clear();
    list->AddComponent<DropdownBlocker>()->owner = this;

    // The panel hangs below the control, as wide as it.
    glm::vec3 corners[4];
    own->GetWorldCorners(corners);
    // Going through world space into the root canvas's space keeps the panel aligned when elements
    // between the control and the root are moved or scaled.
    const glm::vec3 bottomLeft = canvas->transform().InverseTransformPoint(corners[0]);
    const glm::vec3 bottomRight = canvas->transform().InverseTransformPoint(corners[3]);
    SceneObject* panel = SceneObject::Create("Items", &list->transform());
    panel->SetLayer(list->layer());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->SetPivot({0.5f, 1});
    panelRect->SetAnchoredPosition(glm::vec2((bottomLeft + bottomRight) * 0.5f));
    panelRect->SetSizeDelta({std::abs(bottomRight.x - bottomLeft.x), itemHeight * static_cast<float>(options.size())});
    panel->AddComponent<Image>()->color = listColor;

    const Text* caption = captionText.get();
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject* item = SceneObject::Create("Item " + std::to_string(i), &panel->transform());
        item->SetLayer(list->layer());
        RectTransform* r = Stretch(item, {0, 1}, {1, 1});
        r->SetPivot({0.5f, 1});
        // Items stack downwards from the panel's top edge: at a height of 64, item 2 starts at
        // -128 and ends at -192.
        r->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        r->SetSizeDelta({0, itemHeight});
        auto* background = item->AddComponent<Image>();
        // The current choice stands out by three times the opacity, capped at 1: 0.08 becomes
        // 0.24.
        background->color = static_cast<int>(i) == value_
                                ? Color(itemColor.r, itemColor.g, itemColor.b, std::min(1.0f, itemColor.a * 3))
                                : itemColor;
        auto* chooser = item->AddComponent<DropdownItem>();
        chooser->owner = this;
        chooser->index = static_cast<int>(i);
        SceneObject* label = SceneObject::Create("Item Label", &item->transform());
        label->SetLayer(list->layer());
        RectTransform* lr = Stretch(label, glm::vec2(0), glm::vec2(1));
        lr->SetSizeDelta({-24, 0});
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        // Keeps the label from taking the click meant for the item behind it.
        text->raycastTarget = false;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        text->fontSize = caption ? caption->fontSize : 28;
        text->font = caption ? caption->font : nullptr;
        text->fontStyle = caption ? caption->fontStyle : FontStyle::Normal;
    }
    list_ = list;
}

// Can be called with no list open. Resetting the reference makes IsExpanded false at once, so a
// following Show can build a new list.
void Dropdown::Hide() {
    if (SceneObject* list = list_.get()) {
        list->SetActive(false);
        Destroy(list);
    }
    list_.Reset();
}

// Closing first lets onValueChanged listeners find the list already shut. Choosing the current
// option closes the list without notifying.
void Dropdown::OnItemChosen(int index) {
    Hide();
    SetValue(index);
}

}  // namespace engine
