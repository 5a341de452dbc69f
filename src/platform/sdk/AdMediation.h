#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"

namespace engine {

class SceneObject;
class AdMediation;

enum class AdFormat { Banner, Interstitial, Rewarded };
// "BANNER", "INTER", "REWARDED": the format as revenue reports name it.
const char* AdFormatLabel(AdFormat format);

enum class AdErrorCode {
    NoFill,
    NetworkTimeout,
    NotInitialized,
    InvalidAdUnit,
    NotReady,
    AlreadyShowing,
    DisplayFailed
};
struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

// One ad as the mediation delivered it. The revenue (US dollars) is what this impression earned.
struct AdInfo {
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    std::string countryCode;
    double revenue = 0;
};

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

enum class BannerPosition { TopCenter, BottomCenter };
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

// What the mediation answers when it has started.
struct AdSdkConfiguration {
    bool initialized = false;
    std::string countryCode;
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

// How a shown full-screen ad ends when nobody watches the screen (headless runs and tests).
enum class AdViewerChoice { WatchFully, CloseEarly, FailToDisplay };
struct HeadlessAdPolicy {
    AdViewerChoice choice = AdViewerChoice::WatchFully;
    float closeAfterSeconds = 1;  // CloseEarly: when the viewer closes it (never after the end)
};

// Where shown ads go: a full-screen overlay on the interface, or nowhere (the headless policy decides).
// Auto shows the overlay when the render system draws with a real device.
enum class AdPresentation { Auto, Overlay, Headless };

struct AdFormatSimulation {
    float loadSeconds = 1;      // real time from a request to its answer
    float fillRate = 1;         // the chance that a load brings an ad
    float durationSeconds = 5;  // full-screen ads: the countdown
    double revenue = 0.01;      // US dollars per impression
};

// The stand-in's own settings: how long things take, how often they fill, what they earn.
struct AdSimulation {
    AdFormatSimulation banner{1.0f, 1.0f, 0, 0.00004};
    AdFormatSimulation interstitial{1.5f, 0.9f, 5, 0.006};
    AdFormatSimulation rewarded{2.0f, 0.9f, 10, 0.012};
    float initSeconds = 0.25f;
    float bannerRefreshSeconds = 30;
    std::string countryCode = "US";
    ConsentDialogState consentDialog = ConsentDialogState::DoesNotApply;
    std::vector<std::string> networks{"HouseAds", "DemoExchange"};
    uint32_t seed = 1;
};

// What shows the ads of a windowed run on screen. The interface module registers one (its ad overlay), so
// that the mediation needs no interface of its own; without one, shown ads follow the headless policy.
class AdView {
public:
    using Factory = std::unique_ptr<AdView> (*)();
    static void Register(Factory factory);  // each mediation made afterwards gets a view of its own

    virtual ~AdView() = default;
    virtual void Prepare() = 0;  // a full-screen ad was asked for: called outside the frame's system phases
    virtual void OpenFullScreen(AdMediation& ads) = 0;
    virtual void UpdateFullScreen(const AdMediation& ads) = 0;  // its countdown moved on
    virtual void CloseFullScreen() = 0;
    virtual void RefreshBanner(const AdMediation& ads) = 0;  // the banner to show changed, or there is none
    virtual SceneObject* fullScreenObject() const = 0;
    virtual SceneObject* bannerObject() const = 0;
};

// The ad mediation stand-in. It behaves as a mediation SDK does for the game: it starts with an SDK key,
// loads ads per ad unit after a delay with a fill rate, shows full-screen ads with a countdown and a close
// control, shows a banner strip, and reports every impression's revenue. Every answer arrives as an event,
// never inside the call that asked for it, and all timing runs on real (unscaled) time: a rewarded video
// plays on while the game clock is stopped.
// Ad unit identifiers and the SDK key are never written to the log.
class AdMediation : public Subsystem {
public:
    static constexpr const char* kPlatformName = "LocalMediation";

    static AdMediation& Get();                          // the current engine's mediation (made on first use)
    static AdMediation* Find();                         // null when none was made
    static bool IsValidSdkKey(const std::string& key);  // 86 letters, digits, '-' or '_'

    AdMediation();
    ~AdMediation() override;

    // Settings of the stand-in; change them before the loads they should affect.
    AdSimulation& simulation() { return simulation_; }
    void SetSimulation(const AdSimulation& simulation);
    void SetHeadlessPolicy(const HeadlessAdPolicy& policy) { policy_ = policy; }
    const HeadlessAdPolicy& headlessPolicy() const { return policy_; }
    void SetPresentation(AdPresentation presentation) { presentation_ = presentation; }
    bool ShowsOverlay() const;

    // Injected failures: the next `count` loads (or displays) of the format fail.
    void FailNextLoads(AdFormat format, int count = 1, AdErrorCode code = AdErrorCode::NoFill);
    void FailNextDisplays(AdFormat format, int count = 1);

    // Start-up. Calling it again after the start answers again with the same configuration.
    void Initialize(const std::string& sdkKey, const std::string& userId);
    bool IsInitialized() const { return initialized_; }
    AdSdkConfiguration Configuration() const;
    const std::string& userId() const { return userId_; }
    void SetVerboseLogging(bool verbose) { verbose_ = verbose; }
    bool verboseLogging() const { return verbose_; }
    Event<const AdSdkConfiguration&> onSdkInitialized;

    // Privacy flags passed on to the networks.
    void SetHasUserConsent(bool consent) { hasUserConsent_ = consent; }
    bool HasUserConsent() const { return hasUserConsent_; }
    void SetIsAgeRestrictedUser(bool restricted) { ageRestricted_ = restricted; }
    bool IsAgeRestrictedUser() const { return ageRestricted_; }

    // Banners load by themselves once created and refresh while shown.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement);
    void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);
    bool IsBannerShowing(const std::string& adUnitId) const;

    // Full-screen ads: load, then show once. Loading one that is loaded announces it again.
    void LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const { return IsReady(AdFormat::Interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "") {
        Show(AdFormat::Interstitial, adUnitId, placement);
    }
    void LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(AdFormat::Rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") {
        Show(AdFormat::Rewarded, adUnitId, placement);
    }
    bool IsShowingFullScreenAd() const { return showing_ != nullptr; }
    // The viewer closes the full-screen ad (the overlay's close control does this); it ends at the next tick.
    void CloseFullScreenAd();
    // Seconds left on the shown ad's countdown (0 when none is shown or it has run out).
    float CountdownRemaining() const;

    struct FormatEvents {
        Event<const AdInfo&> onLoaded;
        Event<const std::string&, const AdError&> onLoadFailed;  // ad unit id, error
        Event<const AdInfo&> onDisplayed;
        Event<const AdError&, const AdInfo&> onDisplayFailed;
        Event<const AdInfo&> onHidden;
        Event<const AdInfo&> onRevenuePaid;
    };
    FormatEvents banner, interstitial, rewarded;
    Event<const AdReward&, const AdInfo&> onRewardReceived;
    FormatEvents& EventsOf(AdFormat format);

    // Advances loads, banners and the shown ad by `seconds` of real time and delivers the answers that are due.
    // A hidden persistent object calls it every frame update.
    void Tick(float seconds);

    // The overlay objects while they exist (null otherwise), for tests and screenshots.
    SceneObject* fullScreenOverlay() const;
    SceneObject* bannerOverlay() const;

    // What the view shows: the full-screen ad on screen (null when none is), how far it has played (0..1),
    // whether its reward was given, and the banner to show.
    const AdInfo* ShownAd() const;
    float ShownProgress() const;
    bool ShownRewardGiven() const;
    struct ShownBannerInfo {
        Color color;
        BannerPosition position;
        std::string networkName;
    };
    std::optional<ShownBannerInfo> ShownBanner() const;

private:
    struct Unit;
    struct Banner;
    struct Showing;

    void EnsureDriver();
    void Later(std::function<void()> call) { deferred_.push_back(std::move(call)); }
    void Verbose(const std::string& text) const;
    const AdFormatSimulation& SimOf(AdFormat format) const;
    AdInfo MakeAd(AdFormat format, const std::string& adUnitId);
    bool Fills(AdFormat format, AdError& error);

    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    Unit* FindUnit(AdFormat format, const std::string& adUnitId) const;
    Unit& UnitFor(AdFormat format, const std::string& adUnitId);
    Banner* FindBanner(const std::string& adUnitId) const;
    void StartBannerLoad(Banner& banner);

    void TickLoads(std::vector<std::function<void()>>& due);
    void TickBanners(std::vector<std::function<void()>>& due);
    void TickShowing(float seconds, std::vector<std::function<void()>>& due);
    void OpenShowing(std::vector<std::function<void()>>& due);
    void CloseShowing(std::vector<std::function<void()>>& due);

    void RefreshBannerOverlay();

    AdSimulation simulation_;
    HeadlessAdPolicy policy_;
    AdPresentation presentation_ = AdPresentation::Auto;
    std::mt19937 rng_;
    int failLoads_[3] = {0, 0, 0};
    AdErrorCode failLoadCode_[3] = {AdErrorCode::NoFill, AdErrorCode::NoFill, AdErrorCode::NoFill};
    int failDisplays_[3] = {0, 0, 0};

    double clock_ = 0;
    bool initialized_ = false, initPending_ = false, initValid_ = false;
    double initAt_ = 0;
    bool verbose_ = false;
    std::string userId_;
    bool hasUserConsent_ = false, ageRestricted_ = false;
    int64_t creativeCounter_ = 0;

    std::vector<std::unique_ptr<Unit>> units_;
    std::vector<std::unique_ptr<Banner>> banners_;
    std::unique_ptr<Showing> showing_;
    std::vector<std::function<void()>> deferred_;

    Ref<SceneObject> driver_;
    std::unique_ptr<AdView> view_;
};

}  // namespace engine
