#include "platform/sdk/AdMediation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace engine {
namespace {
constexpr double kEpsilon = 1e-6;
constexpr int kOverlayOrder = 30000;  // above every canvas of the game
constexpr int kBannerOrder = 29000;
constexpr float kBannerHeight = 100;

int Slot(AdFormat format) { return static_cast<int>(format); }

std::string ErrorText(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "no fill";
        case AdErrorCode::NetworkTimeout:
            return "network timeout";
        case AdErrorCode::NotInitialized:
            return "the SDK is not initialised";
        case AdErrorCode::InvalidAdUnit:
            return "no ad unit id";
        case AdErrorCode::NotReady:
            return "no ad is ready";
        case AdErrorCode::AlreadyShowing:
            return "another ad is on screen";
        case AdErrorCode::DisplayFailed:
            return "the ad could not be displayed";
    }
    return "error";
}
AdError MakeError(AdErrorCode code) { return {code, ErrorText(code)}; }

const char* FormatWord(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "ad";
}

// Ticks the mediation from the frame's updates, where game code runs, so answers reach it at a safe point.
class AdMediationDriver : public Component {
public:
    void OnUpdate() override {
        if (AdMediation* mediation = AdMediation::Find()) mediation->Tick(Time::unscaledDeltaTime());
    }
};

RectTransform* AddElement(Transform& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          glm::vec2 position, glm::vec2 size) {
    SceneObject* object = SceneObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}
Image* AddImage(Transform& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                glm::vec2 size, const Color& color, bool catchesPointer = false) {
    auto* image = AddElement(parent, name, anchorMin, anchorMax, position, size)->gameObject().AddComponent<Image>();
    image->color = color;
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
    label->raycastTarget = false;
    return label;
}
SceneObject* MakeCanvas(const char* name, int order) {
    SceneObject* root = SceneObject::Create(name);
    SceneObject::KeepAcrossLoads(root);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = order;
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    return root;
}
// A bright, fixed colour per network, so that successive ads look different.
Color NetworkColor(const std::string& network) {
    uint32_t hash = 2166136261u;
    for (char c : network) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return HSVToRGB(static_cast<float>(hash % 360) / 360.0f, 0.6f, 0.62f);
}
}  // namespace

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
    }
    return "BANNER";
}

struct AdMediation::Unit {
    enum class State { Idle, Loading, Ready, Showing };
    AdFormat format = AdFormat::Interstitial;
    std::string id;
    State state = State::Idle;
    double readyAt = 0;
    AdInfo ad;
};

struct AdMediation::Banner {
    std::string id;
    BannerPosition position = BannerPosition::BottomCenter;
    std::string placement;
    Color color{0.22f, 0.25f, 0.32f, 1};
    bool visible = false, hasCreative = false, impressed = false, loading = false;
    double readyAt = 0, nextRefreshAt = 0;
    AdInfo creative;
};

struct AdMediation::Showing {
    Unit* unit = nullptr;
    AdInfo info;
    bool opened = false, overlay = false, rewardGiven = false, closeRequested = false;
    double elapsed = 0;
    double duration = 0;
};

AdMediation::AdMediation() : rng_(simulation_.seed) {}
AdMediation::~AdMediation() = default;

AdMediation& AdMediation::Get() { return Engine::Get().System<AdMediation>(); }
AdMediation* AdMediation::Find() { return Engine::Exists() ? Engine::Get().FindSystem<AdMediation>() : nullptr; }

bool AdMediation::IsValidSdkKey(const std::string& key) {
    if (key.size() != 86) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void AdMediation::SetSimulation(const AdSimulation& simulation) {
    simulation_ = simulation;
    rng_.seed(simulation_.seed);
}

bool AdMediation::ShowsOverlay() const {
    if (presentation_ != AdPresentation::Auto) return presentation_ == AdPresentation::Overlay;
    RenderSystem* render = RenderSystem::Find();
    return render && !render->device().IsNull();
}

void AdMediation::FailNextLoads(AdFormat format, int count, AdErrorCode code) {
    failLoads_[Slot(format)] = std::max(count, 0);
    failLoadCode_[Slot(format)] = code;
}
void AdMediation::FailNextDisplays(AdFormat format, int count) { failDisplays_[Slot(format)] = std::max(count, 0); }

AdMediation::FormatEvents& AdMediation::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return banner;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
    }
    return banner;
}

const AdFormatSimulation& AdMediation::SimOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner:
            return simulation_.banner;
        case AdFormat::Interstitial:
            return simulation_.interstitial;
        case AdFormat::Rewarded:
            return simulation_.rewarded;
    }
    return simulation_.banner;
}

void AdMediation::Verbose(const std::string& text) const {
    if (verbose_) Log::Info("[AdMediation] " + text);
}

void AdMediation::EnsureDriver() {
    if (driver_) return;
    SceneObject* object = SceneObject::Create("AdMediation");
    SceneObject::KeepAcrossLoads(object);
    object->AddComponent<AdMediationDriver>();
    driver_ = object;
}

// ---------------------------------------------------------------- start-up

AdSdkConfiguration AdMediation::Configuration() const {
    AdSdkConfiguration config;
    config.initialized = initValid_;
    config.countryCode = simulation_.countryCode;
    config.consentDialogState = simulation_.consentDialog;
    return config;
}

void AdMediation::Initialize(const std::string& sdkKey, const std::string& userId) {
    EnsureDriver();
    if (initPending_) return;  // its answer reaches every listener
    if (initialized_) {
        // A listener that arrives later (a service made again after a scene load) hears the answer too.
        Later([this] { onSdkInitialized.Invoke(Configuration()); });
        return;
    }
    initPending_ = true;
    userId_ = userId;
    initValid_ = IsValidSdkKey(sdkKey);
    initAt_ = clock_ + simulation_.initSeconds;
    if (!initValid_) Log::Error("[AdMediation] the SDK key is not valid; ads stay off");
    Verbose("initialising");
}

// ---------------------------------------------------------------- loads

AdMediation::Unit* AdMediation::FindUnit(AdFormat format, const std::string& adUnitId) const {
    for (auto& u : units_)
        if (u->format == format && u->id == adUnitId) return u.get();
    return nullptr;
}

AdMediation::Unit& AdMediation::UnitFor(AdFormat format, const std::string& adUnitId) {
    if (Unit* u = FindUnit(format, adUnitId)) return *u;
    auto unit = std::make_unique<Unit>();
    unit->format = format;
    unit->id = adUnitId;
    units_.push_back(std::move(unit));
    return *units_.back();
}

void AdMediation::Load(AdFormat format, const std::string& adUnitId) {
    EnsureDriver();
    if (adUnitId.empty() || !initialized_) {
        const AdErrorCode code = adUnitId.empty() ? AdErrorCode::InvalidAdUnit : AdErrorCode::NotInitialized;
        Log::Warn("[AdMediation] ", FormatWord(format), " load refused: ", ErrorText(code));
        Later([this, format, adUnitId, code] { EventsOf(format).onLoadFailed.Invoke(adUnitId, MakeError(code)); });
        return;
    }
    Unit& unit = UnitFor(format, adUnitId);
    if (unit.state == Unit::State::Ready) {  // already loaded: said again for whoever asks now
        Later([this, ad = unit.ad] { EventsOf(ad.format).onLoaded.Invoke(ad); });
        return;
    }
    if (unit.state != Unit::State::Idle) return;  // loading or on screen
    unit.state = Unit::State::Loading;
    unit.readyAt = clock_ + SimOf(format).loadSeconds;
    Verbose(std::string("loading ") + FormatWord(format));
}

bool AdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const Unit* unit = FindUnit(format, adUnitId);
    return unit && unit->state == Unit::State::Ready;
}

bool AdMediation::Fills(AdFormat format, AdError& error) {
    int& failures = failLoads_[Slot(format)];
    if (failures > 0) {
        --failures;
        error = MakeError(failLoadCode_[Slot(format)]);
        return false;
    }
    const double draw = static_cast<double>(rng_()) / 4294967296.0;
    if (draw < SimOf(format).fillRate) return true;
    error = MakeError(AdErrorCode::NoFill);
    return false;
}

AdInfo AdMediation::MakeAd(AdFormat format, const std::string& adUnitId) {
    AdInfo ad;
    ad.format = format;
    ad.adUnitId = adUnitId;
    const auto& networks = simulation_.networks;
    ad.networkName = networks.empty() ? "HouseAds" : networks[rng_() % networks.size()];
    ad.networkPlacement = ad.networkName + "-" + FormatWord(format);
    ad.creativeId = "cr-" + std::to_string(++creativeCounter_);
    ad.countryCode = simulation_.countryCode;
    ad.revenue = SimOf(format).revenue;
    return ad;
}

void AdMediation::TickLoads(std::vector<std::function<void()>>& due) {
    for (auto& u : units_) {
        Unit& unit = *u;
        if (unit.state != Unit::State::Loading || clock_ + kEpsilon < unit.readyAt) continue;
        AdError error;
        if (Fills(unit.format, error)) {
            unit.state = Unit::State::Ready;
            unit.ad = MakeAd(unit.format, unit.id);
            Verbose(std::string(FormatWord(unit.format)) + " loaded from " + unit.ad.networkName);
            due.push_back([this, ad = unit.ad] { EventsOf(ad.format).onLoaded.Invoke(ad); });
        } else {
            unit.state = Unit::State::Idle;
            Verbose(std::string(FormatWord(unit.format)) + " load failed: " + error.message);
            due.push_back(
                [this, format = unit.format, id = unit.id, error] { EventsOf(format).onLoadFailed.Invoke(id, error); });
        }
    }
}

// ---------------------------------------------------------------- banners

AdMediation::Banner* AdMediation::FindBanner(const std::string& adUnitId) const {
    for (auto& b : banners_)
        if (b->id == adUnitId) return b.get();
    return nullptr;
}

void AdMediation::StartBannerLoad(Banner& b) {
    b.loading = true;
    b.readyAt = clock_ + simulation_.banner.loadSeconds;
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    EnsureDriver();
    if (adUnitId.empty() || !initialized_) {
        Load(AdFormat::Banner, adUnitId);  // answers with the refusal
        return;
    }
    Banner* b = FindBanner(adUnitId);
    if (!b) {
        banners_.push_back(std::make_unique<Banner>());
        b = banners_.back().get();
        b->id = adUnitId;
        StartBannerLoad(*b);
    }
    b->position = position;
    RefreshBannerOverlay();
}

void AdMediation::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    if (Banner* b = FindBanner(adUnitId)) b->placement = placement;
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) {
    if (Banner* b = FindBanner(adUnitId)) {
        b->color = color;
        RefreshBannerOverlay();
    }
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
    if (Banner* b = FindBanner(adUnitId)) {
        b->visible = true;
        RefreshBannerOverlay();
    }
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    if (Banner* b = FindBanner(adUnitId)) {
        b->visible = false;
        RefreshBannerOverlay();
    }
}

void AdMediation::DestroyBanner(const std::string& adUnitId) {
    std::erase_if(banners_, [&](const std::unique_ptr<Banner>& b) { return b->id == adUnitId; });
    RefreshBannerOverlay();
}

bool AdMediation::IsBannerShowing(const std::string& adUnitId) const {
    const Banner* b = FindBanner(adUnitId);
    return b && b->visible && b->hasCreative;
}

void AdMediation::TickBanners(std::vector<std::function<void()>>& due) {
    bool changed = false;
    for (auto& owned : banners_) {
        Banner& b = *owned;
        if (b.loading && clock_ + kEpsilon >= b.readyAt) {
            b.loading = false;
            b.nextRefreshAt = clock_ + simulation_.bannerRefreshSeconds;
            AdError error;
            if (Fills(AdFormat::Banner, error)) {
                b.hasCreative = true;
                b.impressed = false;
                b.creative = MakeAd(AdFormat::Banner, b.id);
                changed = true;
                due.push_back([this, ad = b.creative] { banner.onLoaded.Invoke(ad); });
            } else {
                due.push_back([this, id = b.id, error] { banner.onLoadFailed.Invoke(id, error); });
            }
        }
        if (b.visible && b.hasCreative && !b.impressed) {
            b.impressed = true;
            b.nextRefreshAt = clock_ + simulation_.bannerRefreshSeconds;
            AdInfo shown = b.creative;
            shown.placement = b.placement;
            due.push_back([this, shown] { banner.onRevenuePaid.Invoke(shown); });
        }
        // A shown banner refreshes; one that failed tries again after the same period.
        if (b.visible && !b.loading && clock_ + kEpsilon >= b.nextRefreshAt) StartBannerLoad(b);
    }
    if (changed) RefreshBannerOverlay();
}

// ---------------------------------------------------------------- full-screen ads

void AdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    EnsureDriver();
    Unit* unit = FindUnit(format, adUnitId);
    const bool ready = unit && unit->state == Unit::State::Ready;
    AdInfo info = ready ? unit->ad : AdInfo{};
    info.format = format;
    info.adUnitId = adUnitId;
    info.placement = placement;
    if (!ready || showing_) {
        if (ready) unit->state = Unit::State::Idle;  // a refused show spends the ad, as a failed display does
        const AdErrorCode code = showing_ ? AdErrorCode::AlreadyShowing : AdErrorCode::NotReady;
        Verbose(std::string(FormatWord(format)) + " not shown: " + ErrorText(code));
        Later([this, info, code] { EventsOf(info.format).onDisplayFailed.Invoke(MakeError(code), info); });
        return;
    }
    unit->state = Unit::State::Showing;
    showing_ = std::make_unique<Showing>();
    showing_->unit = unit;
    showing_->info = info;
    showing_->duration = std::max(0.0f, SimOf(format).durationSeconds);
    if (ShowsOverlay()) UISystem::Get();  // made here rather than while the frame's systems run
}

void AdMediation::CloseFullScreenAd() {
    if (showing_ && showing_->opened) showing_->closeRequested = true;
}

float AdMediation::CountdownRemaining() const {
    if (!showing_ || !showing_->opened) return 0;
    return static_cast<float>(std::max(0.0, showing_->duration - showing_->elapsed));
}

void AdMediation::OpenShowing(std::vector<std::function<void()>>& due) {
    Showing& s = *showing_;
    const AdFormat format = s.info.format;
    int& failures = failDisplays_[Slot(format)];
    const bool overlay = ShowsOverlay();
    const bool injected = failures > 0;
    if (injected || (!overlay && policy_.choice == AdViewerChoice::FailToDisplay)) {
        if (injected) --failures;
        s.unit->state = Unit::State::Idle;  // the ad is spent
        AdInfo info = s.info;
        showing_.reset();
        Verbose(std::string(FormatWord(format)) + " failed to display");
        due.push_back([this, info] {
            EventsOf(info.format).onDisplayFailed.Invoke(MakeError(AdErrorCode::DisplayFailed), info);
        });
        return;
    }
    s.opened = true;
    s.overlay = overlay;
    if (overlay) BuildFullScreenOverlay();
    Verbose(std::string(FormatWord(format)) + " displayed");
    due.push_back([this, info = s.info] {
        EventsOf(info.format).onDisplayed.Invoke(info);
        EventsOf(info.format).onRevenuePaid.Invoke(info);
    });
}

void AdMediation::CloseShowing(std::vector<std::function<void()>>& due) {
    if (SceneObject* o = overlay_.get()) SceneObject::Destroy(o);
    overlay_ = nullptr;
    showing_->unit->state = Unit::State::Idle;
    AdInfo info = showing_->info;
    showing_.reset();
    Verbose(std::string(FormatWord(info.format)) + " closed");
    due.push_back([this, info] { EventsOf(info.format).onHidden.Invoke(info); });
}

void AdMediation::TickShowing(float seconds, std::vector<std::function<void()>>& due) {
    if (!showing_) return;
    if (!showing_->opened) {
        OpenShowing(due);
        return;
    }
    Showing& s = *showing_;
    s.elapsed += seconds;
    const bool watchedToEnd = s.elapsed + kEpsilon >= s.duration;
    const bool viewerWatches = s.overlay || policy_.choice != AdViewerChoice::CloseEarly;
    if (s.info.format == AdFormat::Rewarded && watchedToEnd && viewerWatches && !s.rewardGiven) {
        s.rewardGiven = true;
        Verbose("reward granted");
        due.push_back([this, info = s.info] { onRewardReceived.Invoke(AdReward{}, info); });
    }
    bool close = s.closeRequested;
    if (!s.overlay) {
        if (policy_.choice == AdViewerChoice::CloseEarly)
            close = close || s.elapsed + kEpsilon >= std::min<double>(policy_.closeAfterSeconds, s.duration);
        else
            close = close || watchedToEnd;
    }
    if (close)
        CloseShowing(due);
    else if (s.overlay)
        UpdateFullScreenOverlay();
}

// ---------------------------------------------------------------- the frame

void AdMediation::Tick(float seconds) {
    clock_ += std::max(0.0f, seconds);
    std::vector<std::function<void()>> due;
    due.swap(deferred_);
    if (initPending_ && clock_ + kEpsilon >= initAt_) {
        initPending_ = false;
        initialized_ = initValid_;
        Verbose(initValid_ ? "initialised" : "initialisation failed");
        due.push_back([this, config = Configuration()] { onSdkInitialized.Invoke(config); });
    }
    TickLoads(due);
    TickBanners(due);
    TickShowing(seconds, due);
    for (auto& call : due) call();
}

// ---------------------------------------------------------------- overlays

SceneObject* AdMediation::fullScreenOverlay() const { return overlay_.get(); }
SceneObject* AdMediation::bannerOverlay() const { return bannerOverlay_.get(); }

void AdMediation::BuildFullScreenOverlay() {
    const bool rewardedAd = showing_->info.format == AdFormat::Rewarded;
    SceneObject* root = MakeCanvas(rewardedAd ? "RewardedAdOverlay" : "InterstitialAdOverlay", kOverlayOrder);
    Transform& t = root->transform();
    // The backdrop catches every touch, so nothing of the game under it can be pressed.
    AddImage(t, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color(0.05f, 0.06f, 0.1f, 0.97f), true);
    AddText(t, "Header", {0, 470}, {640, 80}, rewardedAd ? "Rewarded video" : "Advertisement", 46);
    Image* card = AddImage(t, "Creative", glm::vec2(0.5f), glm::vec2(0.5f), {0, 40}, {560, 640},
                           NetworkColor(showing_->info.networkName));
    AddText(card->transform(), "Network", {0, 60}, {520, 90}, showing_->info.networkName, 60);
    AddText(card->transform(), "Tagline", {0, -40}, {520, 60}, "Sample advert", 34, Color(1, 1, 1, 0.85f));
    AddImage(t, "ProgressBack", glm::vec2(0.5f), glm::vec2(0.5f), {0, -330}, {560, 18}, Color(1, 1, 1, 0.2f));
    Image* fill =
        AddImage(t, "Progress", glm::vec2(0.5f), glm::vec2(0.5f), {0, -330}, {560, 18}, Color(1, 0.8f, 0.2f, 1));
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    Text* countdown = AddText(t, "Countdown", {0, -400}, {640, 70}, "", 40);
    // The close control, right of the header and below the strip where games keep their counters and
    // buttons, so a tap meant for the game never closes the ad; the player may press it at any time.
    Image* closeImage = AddImage(t, "Close", {1, 1}, {1, 1}, {-95, -165}, {150, 80}, Color(1, 1, 1, 0.92f), true);
    auto* close = closeImage->gameObject().AddComponent<Button>();
    close->onClick.AddListener([this] { CloseFullScreenAd(); });
    Text* closeLabel =
        AddText(closeImage->transform(), "Label", {0, 0}, {140, 70}, "", 34, Color(0.1f, 0.1f, 0.14f, 1));

    overlay_ = root;
    overlayCountdown_ = countdown;
    overlayProgress_ = fill;
    overlayCloseLabel_ = closeLabel;
    UpdateFullScreenOverlay();
}

void AdMediation::UpdateFullScreenOverlay() {
    if (!showing_ || !overlay_) return;
    const Showing& s = *showing_;
    const bool rewardedAd = s.info.format == AdFormat::Rewarded;
    const float remaining = CountdownRemaining();
    const int seconds = static_cast<int>(std::ceil(remaining - kEpsilon));
    if (Text* countdown = overlayCountdown_.get()) {
        if (remaining > kEpsilon)
            countdown->SetText((rewardedAd ? "Reward in " : "Ad ends in ") + std::to_string(seconds));
        else
            countdown->SetText(rewardedAd ? "Reward earned" : "Ad finished");
    }
    if (Image* fill = overlayProgress_.get())
        fill->fillAmount = s.duration > 0 ? Clamp01(static_cast<float>(s.elapsed / s.duration)) : 1.0f;
    if (Text* label = overlayCloseLabel_.get()) label->SetText(rewardedAd && !s.rewardGiven ? "Skip" : "Close");
}

void AdMediation::RefreshBannerOverlay() {
    const Banner* shown = nullptr;
    for (auto& b : banners_)
        if (b->visible && b->hasCreative) {
            shown = b.get();
            break;
        }
    if (!shown || !ShowsOverlay()) {
        if (SceneObject* o = bannerOverlay_.get()) SceneObject::Destroy(o);
        bannerOverlay_ = nullptr;
        return;
    }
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
        const float edge = shown->position == BannerPosition::TopCenter ? 1.0f : 0.0f;
        rect->anchorMin = {0, edge};
        rect->anchorMax = {1, edge};
        rect->pivot = {0.5f, edge};
    }
    if (Text* label = bannerLabel_.get()) label->SetText("Ad | " + shown->creative.networkName);
}

}  // namespace engine
