/*
 * Draws the state that AdMediation reports and keeps no ad state of its own. OpenFullScreen builds
 * the full-screen hierarchy and keeps references to the parts that change, UpdateFullScreen
 * refreshes those from the countdown and progress, and CloseFullScreen destroys the root. The
 * banner has a single entry, RefreshBanner, which creates, restyles or removes the strip to match
 * what is shown. A static initializer at the end registers the factory through which AdView
 * obtains this class.
 */
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/sdk/AdMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

// The ad mediation stand-in's look in a windowed run: a full-screen ad with its countdown and close control,
// and the banner strip, each on a canvas of its own above the game's.
namespace engine {
namespace {
constexpr double kEpsilon = 1e-6;
constexpr int kOverlayOrder = 30000;  // above every canvas of the game
// Lower than kOverlayOrder, so a full-screen ad covers the banner.
constexpr int kBannerOrder = 29000;
constexpr float kBannerHeight = 100;

// Where the two anchors coincide, size is the element's own size; where they span the parent, it
// is added to that span. That is why the full-screen backdrop passes a size of zero.
RectTransform* AddElement(Transform& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          glm::vec2 position, glm::vec2 size) {
    SceneObject* object = SceneObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}
Image* AddImage(Transform& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                glm::vec2 size, const Color& color, bool catchesPointer = false) {
    auto* image = AddElement(parent, name, anchorMin, anchorMax, position, size)->gameObject().AddComponent<Image>();
    image->color = color;
    // Off unless asked for, so decorative images let the pointer through to whatever lies behind
    // them.
    image->raycastTarget = catchesPointer;
    return image;
}
Text* AddText(Transform& parent, const char* name, glm::vec2 position, glm::vec2 size, const std::string& text,
              int fontSize, const Color& color = Color::White()) {
    auto* label =
        AddElement(parent, name, glm::vec2(0.5f), glm::vec2(0.5f), position, size)->gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAnchor::MiddleCenter;
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    label->color = color;
    // Text never takes the pointer, so a press on the close label reaches the button image under
    // it.
    label->raycastTarget = false;
    return label;
}
SceneObject* MakeCanvas(const char* name, int order) {
    SceneObject* root = SceneObject::Create(name);
    // The canvas outlives scene changes, so it stays until this class destroys it explicitly.
    SceneObject::KeepAcrossLoads(root);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = order;
    // Halfway between matching width and matching height, so both count equally when the canvas is
    // scaled.
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    return root;
}
// A bright, fixed colour per network, so that successive ads look different.
Color NetworkColor(const std::string& network) {
    uint32_t hash = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended before the XOR, and the unsigned
    // multiplication wraps by definition. The same name therefore gives the same colour in each
    // run. The remainder picks the hue in whole degrees: 90 becomes 0.25. Two names can still land
    // on the same hue.
    for (char c : network) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return HSVToRGB(static_cast<float>(hash % 360) / 360.0f, 0.6f, 0.62f);
}

class AdOverlay : public AdView {
public:
    void Prepare() override { UISystem::Get(); }  // made here rather than while the frame's systems run
    void OpenFullScreen(AdMediation& ads) override;
    void UpdateFullScreen(const AdMediation& ads) override;
    void CloseFullScreen() override;
    void RefreshBanner(const AdMediation& ads) override;
    SceneObject* fullScreenObject() const override { return overlay_.get(); }
    SceneObject* bannerObject() const override { return bannerOverlay_.get(); }

private:
    // The references are tested through get() before use, so a part whose reference is empty is
    // skipped while the others still update.
    Ref<SceneObject> overlay_;
    Ref<Text> overlayCountdown_;
    Ref<Image> overlayProgress_;
    Ref<Text> overlayCloseLabel_;
    Ref<SceneObject> bannerOverlay_;
    Ref<Text> bannerLabel_;
    Ref<Image> bannerBackground_;
};

void AdOverlay::OpenFullScreen(AdMediation& ads) {
    // The mediation must already have a shown ad, since the pointer is dereferenced directly. An
    // earlier overlay has to be closed first, because overlay_ is simply overwritten below.
    const AdInfo& shown = *ads.ShownAd();
    const bool rewardedAd = shown.format == AdFormat::Rewarded;
    SceneObject* root = MakeCanvas(rewardedAd ? "RewardedAdOverlay" : "InterstitialAdOverlay", kOverlayOrder);
    Transform& t = root->transform();
    // The backdrop catches every touch, so nothing of the game under it can be pressed.
    AddImage(t, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color(0.05f, 0.06f, 0.1f, 0.97f), true);
    AddText(t, "Header", {0, 470}, {640, 80}, rewardedAd ? "Rewarded video" : "Advertisement", 46);
    Image* card =
        AddImage(t, "Creative", glm::vec2(0.5f), glm::vec2(0.5f), {0, 40}, {560, 640}, NetworkColor(shown.networkName));
    AddText(card->transform(), "Network", {0, 60}, {520, 90}, shown.networkName, 60);
    AddText(card->transform(), "Tagline", {0, -40}, {520, 60}, "Sample advert", 34, Color(1, 1, 1, 0.85f));
    AddImage(t, "ProgressBack", glm::vec2(0.5f), glm::vec2(0.5f), {0, -330}, {560, 18}, Color(1, 1, 1, 0.2f));
    // Lies exactly over the translucent track and is created after it; fillAmount then uncovers it
    // from 0 to its full width.
    Image* fill =
        AddImage(t, "Progress", glm::vec2(0.5f), glm::vec2(0.5f), {0, -330}, {560, 18}, Color(1, 0.8f, 0.2f, 1));
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    Text* countdown = AddText(t, "Countdown", {0, -400}, {640, 70}, "", 40);
    // The close control, top right; the player may press it at any time.
    // Right of the header and below the strip where games keep their counters and buttons, so a tap meant
    // for the game never closes the ad.
    Image* closeImage = AddImage(t, "Close", {1, 1}, {1, 1}, {-95, -165}, {150, 80}, Color(1, 1, 1, 0.92f), true);
    auto* close = closeImage->gameObject().AddComponent<Button>();
    // Captures the mediation by reference, so it must outlive the button. The press just tells the
    // mediation to close the ad; the overlay itself is removed through CloseFullScreen.
    close->onClick.AddListener([&ads] { ads.CloseFullScreenAd(); });
    Text* closeLabel =
        AddText(closeImage->transform(), "Label", {0, 0}, {140, 70}, "", 34, Color(0.1f, 0.1f, 0.14f, 1));

    overlay_ = root;
    overlayCountdown_ = countdown;
    overlayProgress_ = fill;
    overlayCloseLabel_ = closeLabel;
    // The countdown and close label were created empty, so this fills them at once. It must follow
    // the assignments above, because UpdateFullScreen returns early while overlay_ is empty.
    UpdateFullScreen(ads);
}

void AdOverlay::UpdateFullScreen(const AdMediation& ads) {
    const AdInfo* shown = ads.ShownAd();
    // CloseFullScreen clears overlay_ alone, so this test also guards the references to the
    // countdown, bar and label.
    if (!shown || !overlay_) return;
    const bool rewardedAd = shown->format == AdFormat::Rewarded;
    const float remaining = ads.CountdownRemaining();
    // Rounds up so the count does not reach 0 while time remains: 2.3 shows 3 and 0.4 shows 1.
    // Subtracting the epsilon stops float noise from adding a second, so 3.0000002 shows 3 rather
    // than 4.
    const int seconds = static_cast<int>(std::ceil(remaining - kEpsilon));
    if (Text* countdown = overlayCountdown_.get()) {
        if (remaining > kEpsilon)
            countdown->SetText((rewardedAd ? "Reward in " : "Ad ends in ") + std::to_string(seconds));
        else countdown->SetText(rewardedAd ? "Reward earned" : "Ad finished");
    }
    if (Image* fill = overlayProgress_.get()) fill->fillAmount = ads.ShownProgress();
    // Leaving a rewarded ad before its reward is given reads as "Skip"; once it is given, and for
    // other formats from the start, the label reads "Close".
    if (Text* label = overlayCloseLabel_.get())
        label->SetText(rewardedAd && !ads.ShownRewardGiven() ? "Skip" : "Close");
}

void AdOverlay::CloseFullScreen() {
    if (SceneObject* o = overlay_.get()) SceneObject::Destroy(o);
    // Cleared at once, so fullScreenObject() reports nothing from here on, whenever the
    // destruction itself takes place.
    overlay_ = nullptr;
}

void AdOverlay::RefreshBanner(const AdMediation& ads) {
    const std::optional<AdMediation::ShownBannerInfo> shown = ads.ShownBanner();
    // The strip goes away both when no banner is shown and when the mediation does not want an
    // overlay drawn. With no strip present this does nothing, so repeated calls are harmless.
    if (!shown || !ads.ShowsOverlay()) {
        if (SceneObject* o = bannerOverlay_.get()) SceneObject::Destroy(o);
        bannerOverlay_ = nullptr;
        return;
    }
    // Built on the first call and reused afterwards; the code below applies colour, edge and text
    // on each call, so a changed network or position needs no rebuild.
    if (!bannerOverlay_) {
        SceneObject* root = MakeCanvas("BannerAdOverlay", kBannerOrder);
        Image* strip =
            AddImage(root->transform(), "Banner", {0, 0}, {1, 0}, {0, 0}, {0, kBannerHeight}, shown->color, true);
        bannerLabel_ = AddText(strip->transform(), "Label", {0, 0}, {680, 80}, "", 30);
        bannerBackground_ = strip;
        bannerOverlay_ = root;
    }
    if (Image* strip = bannerBackground_.get()) {
        strip->color = shown->color;
        auto* rect = strip->GetComponent<RectTransform>();
        // Using the same edge for anchors and pivot keeps the whole strip on screen: with edge 1
        // its top sits on the screen's top and it reaches 100 units down, with edge 0 it rises 100
        // units from the bottom. A centred pivot would push half of it outside.
        const float edge = shown->position == BannerPosition::TopCenter ? 1.0f : 0.0f;
        rect->SetAnchors({0, edge}, {1, edge});
        rect->SetPivot({0.5f, edge});
    }
    if (Text* label = bannerLabel_.get()) label->SetText("Ad | " + shown->networkName);
}

// The comma expression discards Register's result and yields true, so the call runs during static
// initialization. The class is local to this anonymous namespace, so other code reaches it through
// the AdView interface.
const bool kRegistered =
    (AdView::Register([]() -> std::unique_ptr<AdView> { return std::make_unique<AdOverlay>(); }), true);

}  // namespace
}  // namespace engine
