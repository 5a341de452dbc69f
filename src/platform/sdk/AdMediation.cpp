/*
 * Simulates an ad SDK on its own clock. Requests only record a state and a deadline, or queue a
 * refusal; the frame tick then moves the clock on, settles start-up, loads, banners and the
 * full-screen ad in that order, and runs the collected event calls last. A full-screen ad goes
 * from loading to ready to showing and back to idle, and at most one is on screen. Whether it ends
 * by the viewer's request or by the headless policy depends on whether a view could open when it
 * was displayed.
 */
#include "platform/sdk/AdMediation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"

namespace engine {
namespace {
// Slack for deadlines, since the clock is a sum of rounded frame steps: a deadline of 0.25 counts
// as reached at 0.2499995.
constexpr double kEpsilon = 1e-6;

// Index into the three-element failure arrays; it relies on the enum running from 0 to 2, so a new
// format needs larger arrays.
int Slot(AdFormat format) { return static_cast<int>(format); }

std::string ErrorText(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill: return "no fill";
        case AdErrorCode::NetworkTimeout: return "network timeout";
        case AdErrorCode::NotInitialized: return "the SDK is not initialised";
        case AdErrorCode::InvalidAdUnit: return "no ad unit id";
        case AdErrorCode::NotReady: return "no ad is ready";
        case AdErrorCode::AlreadyShowing: return "another ad is on screen";
        case AdErrorCode::DisplayFailed: return "the ad could not be displayed";
    }
    return "error";
}
AdError MakeError(AdErrorCode code) { return {code, ErrorText(code)}; }

const char* FormatWord(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "ad";
}

// Ticks the mediation from the frame's updates, where game code runs, so answers reach it at a safe point.
class AdMediationDriver : public Component {
public:
    void OnUpdate() override {
        // Uses Find rather than Get, so that a frame update never makes a mediation by itself.
        if (AdMediation* mediation = AdMediation::Find()) mediation->Tick(Time::unscaledDeltaTime());
    }
};

}  // namespace

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
    }
    return "BANNER";
}

// One full-screen ad slot per format and ad unit id. A failed load goes from Loading back to Idle,
// and a spent ad from Showing to Idle. Units are held by pointer and not removed while the
// mediation lives, so Showing may keep a plain pointer to one.
struct AdMediation::Unit {
    enum class State { Idle, Loading, Ready, Showing };
    AdFormat format = AdFormat::Interstitial;
    std::string id;
    State state = State::Idle;
    double readyAt = 0;
    AdInfo ad;
};

// `loading` is separate from `hasCreative`, so the old creative stays up while its replacement
// loads. `impressed` belongs to the current creative and is cleared when a new one arrives, so
// each creative earns revenue once.
struct AdMediation::Banner {
    std::string id;
    BannerPosition position = BannerPosition::BottomCenter;
    std::string placement;
    Color color{0.22f, 0.25f, 0.32f, 1};
    bool visible = false, hasCreative = false, impressed = false, loading = false;
    double readyAt = 0, nextRefreshAt = 0;
    AdInfo creative;
};

// Exists from the accepted Show call until the ad closes or fails; `opened` turns true only at a
// later tick. It holds its own copy of the ad's info, which carries the placement of this show.
struct AdMediation::Showing {
    Unit* unit = nullptr;
    AdInfo info;
    bool opened = false, overlay = false, rewardGiven = false, closeRequested = false;
    double elapsed = 0;
    double duration = 0;
};

AdView::Factory gViewFactory = nullptr;

void AdView::Register(Factory factory) { gViewFactory = factory; }

// simulation_ is declared before rng_, so its seed is already set when the generator is built.
// Without a registered factory there is no view.
AdMediation::AdMediation() : rng_(simulation_.seed), view_(gViewFactory ? gViewFactory() : nullptr) {}
// Defined here because the unique_ptr members need the complete Unit, Banner and Showing types to
// destroy them.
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
    // Restarts the random sequence, so the same settings give the same fills and networks again.
    // Changing the seed through simulation() does not do this.
    rng_.seed(simulation_.seed);
}

bool AdMediation::ShowsOverlay() const {
    // Without a view even a forced Overlay presentation falls back to the headless policy.
    if (!view_) return false;
    if (presentation_ != AdPresentation::Auto) return presentation_ == AdPresentation::Overlay;
    RenderSystem* render = RenderSystem::Find();
    return render && !render->device().IsNull();
}

void AdMediation::FailNextLoads(AdFormat format, int count, AdErrorCode code) {
    // Replaces the remaining count instead of adding to it; 0 or a negative count cancels the
    // injected failures.
    failLoads_[Slot(format)] = std::max(count, 0);
    failLoadCode_[Slot(format)] = code;
}
void AdMediation::FailNextDisplays(AdFormat format, int count) { failDisplays_[Slot(format)] = std::max(count, 0); }

AdMediation::FormatEvents& AdMediation::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return banner;
        case AdFormat::Interstitial: return interstitial;
        case AdFormat::Rewarded: return rewarded;
    }
    return banner;
}

const AdFormatSimulation& AdMediation::SimOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner: return simulation_.banner;
        case AdFormat::Interstitial: return simulation_.interstitial;
        case AdFormat::Rewarded: return simulation_.rewarded;
    }
    return simulation_.banner;
}

void AdMediation::Verbose(const std::string& text) const {
    if (verbose_) Log::Info("[AdMediation] " + text);
}

void AdMediation::EnsureDriver() {
    // Requests call this first, because their answers wait for a Tick and the driver object is
    // what calls it each frame.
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
    // A second call during start-up is dropped with its key and user id; the first call's values
    // stand.
    if (initPending_) return;  // its answer reaches every listener
    if (initialized_) {
        // A listener that arrives later (a service made again after a scene load) hears the answer too.
        Later([this] { onSdkInitialized.Invoke(Configuration()); });
        return;
    }
    initPending_ = true;
    userId_ = userId;
    // The key is judged now but the result is held until initAt_, so a bad key also gets its
    // answer after the delay. initialized_ then stays false, and a later call can try again with
    // another key.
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
        // The empty id is tested first, so an empty id before start-up reports InvalidAdUnit
        // rather than NotInitialized.
        const AdErrorCode code = adUnitId.empty() ? AdErrorCode::InvalidAdUnit : AdErrorCode::NotInitialized;
        Log::Warn("[AdMediation] ", FormatWord(format), " load refused: ", ErrorText(code));
        Later([this, format, adUnitId, code] { EventsOf(format).onLoadFailed.Invoke(adUnitId, MakeError(code)); });
        return;
    }
    Unit& unit = UnitFor(format, adUnitId);
    if (unit.state == Unit::State::Ready) {  // already loaded: said again for whoever asks now
        // Captures a copy of the ad, since the unit may be shown or reloaded before the queued
        // call runs.
        Later([this, ad = unit.ad] { EventsOf(ad.format).onLoaded.Invoke(ad); });
        return;
    }
    if (unit.state != Unit::State::Idle) return;  // loading or on screen
    unit.state = Unit::State::Loading;
    // An interstitial asked for at clock 10 with a 1.5 second load time is settled by the first
    // tick that reaches 11.5.
    unit.readyAt = clock_ + SimOf(format).loadSeconds;
    Verbose(std::string("loading ") + FormatWord(format));
}

bool AdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const Unit* unit = FindUnit(format, adUnitId);
    return unit && unit->state == Unit::State::Ready;
}

bool AdMediation::Fills(AdFormat format, AdError& error) {
    int& failures = failLoads_[Slot(format)];
    // Injected failures come before the random draw and use none, so they do not shift the
    // generator for this load.
    if (failures > 0) {
        --failures;
        error = MakeError(failLoadCode_[Slot(format)]);
        return false;
    }
    // Dividing a 32-bit draw by 2^32 gives a value from 0 up to but not including 1, so a rate of
    // 1 always fills and a rate of 0 never does. With a rate of 0.9, a draw of 0.95 is a no fill.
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
    // Takes a second draw from the same generator, but only when networks are listed. The
    // placement stays empty here, as it is known only once the ad is shown.
    ad.networkName = networks.empty() ? "HouseAds" : networks[rng_() % networks.size()];
    ad.networkPlacement = ad.networkName + "-" + FormatWord(format);
    ad.creativeId = "cr-" + std::to_string(++creativeCounter_);
    ad.countryCode = simulation_.countryCode;
    ad.revenue = SimOf(format).revenue;
    return ad;
}

// Settles the loads whose time has come. Events go into `due` instead of being fired here, because
// a listener may call Load, which can grow units_ during this loop.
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
        // Under this condition Load takes its refusing branch, so no Unit is made for the banner.
        Load(AdFormat::Banner, adUnitId);  // answers with the refusal
        return;
    }
    // An existing banner is only moved; creating it again neither restarts its load nor changes
    // whether it is visible. A new one stays hidden until ShowBanner.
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
        // Revenue is not reported here: the next tick notices a visible banner whose creative has
        // no impression yet.
        b->visible = true;
        RefreshBannerOverlay();
    }
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    if (Banner* b = FindBanner(adUnitId)) {
        // The creative and its impression mark are kept, so showing the banner again does not pay
        // twice for the same creative.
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

// Runs each banner's load, impression and refresh. With a 1 second load and a 30 second refresh, a
// banner created at 0 has its creative at 1; shown at 5, it reports revenue and sets the next
// refresh to 35, and the new creative arrives at about 36.
void AdMediation::TickBanners(std::vector<std::function<void()>>& due) {
    bool changed = false;
    for (auto& owned : banners_) {
        Banner& b = *owned;
        if (b.loading && clock_ + kEpsilon >= b.readyAt) {
            b.loading = false;
            // Set before the fill is decided, so that a failed load waits out the full period too
            // instead of retrying at the next tick.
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
        // Follows the load step, so a creative that arrives on a visible banner is counted in the
        // same tick, with onLoaded queued ahead of onRevenuePaid.
        if (b.visible && b.hasCreative && !b.impressed) {
            b.impressed = true;
            b.nextRefreshAt = clock_ + simulation_.bannerRefreshSeconds;
            AdInfo shown = b.creative;
            // The placement is read at the impression, so one set after the load still reaches the
            // revenue report.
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
    // A failure also reports the format, ad unit and placement, so these are filled in even when
    // there is no ad to copy from.
    AdInfo info = ready ? unit->ad : AdInfo{};
    info.format = format;
    info.adUnitId = adUnitId;
    info.placement = placement;
    if (!ready || showing_) {
        if (ready) unit->state = Unit::State::Idle;  // a refused show spends the ad, as a failed display does
        // Asking again for the unit that is on screen also ends here: it is not Ready, but
        // showing_ is set, so the answer is AlreadyShowing.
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
    // Only prepares the view; the ad opens in the next TickShowing, which may still fail it.
    if (ShowsOverlay()) view_->Prepare();
}

void AdMediation::CloseFullScreenAd() {
    // Ignored until the ad has opened. The close itself waits for the tick, so the caller never
    // has the ad removed underneath it.
    if (showing_ && showing_->opened) showing_->closeRequested = true;
}

float AdMediation::CountdownRemaining() const {
    if (!showing_ || !showing_->opened) return 0;
    // With a duration of 5 and 1.5 elapsed this gives 3.5; the maximum stops the last frame's
    // overshoot from going below 0.
    return static_cast<float>(std::max(0.0, showing_->duration - showing_->elapsed));
}

// Either fails the pending ad or puts it on display. An injected failure applies with or without
// an overlay, while the FailToDisplay policy counts only without one.
void AdMediation::OpenShowing(std::vector<std::function<void()>>& due) {
    Showing& s = *showing_;
    const AdFormat format = s.info.format;
    int& failures = failDisplays_[Slot(format)];
    const bool overlay = ShowsOverlay();
    const bool injected = failures > 0;
    if (injected || (!overlay && policy_.choice == AdViewerChoice::FailToDisplay)) {
        if (injected) --failures;
        s.unit->state = Unit::State::Idle;  // the ad is spent
        // Copied before the reset, which destroys the object `s` refers to.
        AdInfo info = s.info;
        showing_.reset();
        Verbose(std::string(FormatWord(format)) + " failed to display");
        due.push_back([this, info] {
            EventsOf(info.format).onDisplayFailed.Invoke(MakeError(AdErrorCode::DisplayFailed), info);
        });
        return;
    }
    s.opened = true;
    // Fixed for the whole ad, so changing the presentation midway cannot leave an opened overlay
    // without its close call.
    s.overlay = overlay;
    if (overlay) view_->OpenFullScreen(*this);
    Verbose(std::string(FormatWord(format)) + " displayed");
    due.push_back([this, info = s.info] {
        EventsOf(info.format).onDisplayed.Invoke(info);
        EventsOf(info.format).onRevenuePaid.Invoke(info);
    });
}

void AdMediation::CloseShowing(std::vector<std::function<void()>>& due) {
    if (showing_->overlay) view_->CloseFullScreen();
    // The unit is idle and showing_ is empty before onHidden runs, so a listener can load or show
    // the next ad straight from that event.
    showing_->unit->state = Unit::State::Idle;
    AdInfo info = showing_->info;
    showing_.reset();
    Verbose(std::string(FormatWord(info.format)) + " closed");
    due.push_back([this, info] { EventsOf(info.format).onHidden.Invoke(info); });
}

void AdMediation::TickShowing(float seconds, std::vector<std::function<void()>>& due) {
    if (!showing_) return;
    if (!showing_->opened) {
        // The opening tick returns here, so its seconds are not counted and the countdown starts
        // in full.
        OpenShowing(due);
        return;
    }
    Showing& s = *showing_;
    s.elapsed += seconds;
    const bool watchedToEnd = s.elapsed + kEpsilon >= s.duration;
    // With an overlay the policy has no say. Without one, CloseEarly never earns the reward, even
    // if closeAfterSeconds exceeds the duration.
    const bool viewerWatches = s.overlay || policy_.choice != AdViewerChoice::CloseEarly;
    if (s.info.format == AdFormat::Rewarded && watchedToEnd && viewerWatches && !s.rewardGiven) {
        s.rewardGiven = true;
        Verbose("reward granted");
        // Queued before any close below, so when both fall in one tick the reward arrives ahead of
        // onHidden.
        due.push_back([this, info = s.info] { onRewardReceived.Invoke(AdReward{}, info); });
    }
    // An overlay ad closes only on request, even after its countdown has run out; the headless
    // cases below close by time.
    bool close = s.closeRequested;
    if (!s.overlay) {
        // The earlier of the two times counts: closing after 1 second ends a 10 second ad at 1,
        // and closing after 20 ends it at 10.
        if (policy_.choice == AdViewerChoice::CloseEarly)
            close = close || s.elapsed + kEpsilon >= std::min<double>(policy_.closeAfterSeconds, s.duration);
        else close = close || watchedToEnd;
    }
    // CloseShowing destroys what `s` refers to, so nothing may read `s` after it; the else keeps
    // the view update off that path.
    if (close) CloseShowing(due);
    else if (s.overlay) view_->UpdateFullScreen(*this);
}

// ---------------------------------------------------------------- the frame

void AdMediation::Tick(float seconds) {
    // Negative steps count as 0, so the clock never runs backwards.
    clock_ += std::max(0.0f, seconds);
    std::vector<std::function<void()>> due;
    // Takes the queued answers and leaves deferred_ empty. Whatever listeners queue during this
    // tick waits for the next one, and cannot disturb the loop over `due`.
    due.swap(deferred_);
    if (initPending_ && clock_ + kEpsilon >= initAt_) {
        initPending_ = false;
        // Set before the listeners run, so a load they start from onSdkInitialized is accepted.
        initialized_ = initValid_;
        Verbose(initValid_ ? "initialised" : "initialisation failed");
        due.push_back([this, config = Configuration()] { onSdkInitialized.Invoke(config); });
    }
    TickLoads(due);
    TickBanners(due);
    TickShowing(seconds, due);
    // Runs after all state has settled: refusals and repeated answers from before this tick first,
    // then start-up, loads, banners and the full-screen ad.
    for (auto& call : due) call();
}

// ---------------------------------------------------------------- what the view shows

SceneObject* AdMediation::fullScreenOverlay() const { return view_ ? view_->fullScreenObject() : nullptr; }
SceneObject* AdMediation::bannerOverlay() const { return view_ ? view_->bannerObject() : nullptr; }

// Null while a show is accepted but not yet opened, although IsShowingFullScreenAd is already true
// then. The pointer is valid only until the ad closes.
const AdInfo* AdMediation::ShownAd() const { return showing_ && showing_->opened ? &showing_->info : nullptr; }

float AdMediation::ShownProgress() const {
    if (!ShownAd()) return 0;
    const Showing& s = *showing_;
    // 2.5 seconds of 10 gives 0.25; a zero duration counts as fully played, which also avoids
    // dividing by zero.
    return s.duration > 0 ? Clamp01(static_cast<float>(s.elapsed / s.duration)) : 1.0f;
}

bool AdMediation::ShownRewardGiven() const { return showing_ && showing_->rewardGiven; }

std::optional<AdMediation::ShownBannerInfo> AdMediation::ShownBanner() const {
    // If several banners are visible with a creative, the one created first wins.
    for (auto& b : banners_)
        if (b->visible && b->hasCreative) return ShownBannerInfo{b->color, b->position, b->creative.networkName};
    return std::nullopt;
}

void AdMediation::RefreshBannerOverlay() {
    // Needed after a change to anything ShownBanner returns; a new placement is not part of that,
    // so SetBannerPlacement skips it.
    if (view_) view_->RefreshBanner(*this);
}

}  // namespace engine
