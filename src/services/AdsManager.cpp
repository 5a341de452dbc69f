/*
 * Drives the ad mediation by callbacks. OnCreate reads the config, subscribes and starts the SDK;
 * OnSdkInitialized then passes on consent, restores saved revenue and makes the first load
 * requests. From there each format loops: a show request stores the caller's action, the display
 * or close event settles it, and the next ad is loaded. The set-up flags stay false until the SDK
 * has started with a unit for that format, so earlier requests are refused. Handlers read config_
 * unchecked, which holds because subscription comes after the config check.
 */
#include "services/AdsManager.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/content/Registry.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/EventStream.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/DataDirectory.h"
#include "services/QVConfig.h"
#include "services/QVManager.h"

namespace Quorvex::GameUtils {

using engine::AdFormat;
using engine::AdInfo;
using engine::AdMediation;

ENGINE_COMPONENT(AdsManager, "AdsManager") {
    t.Field("iLoader", &AdsManager::iLoader)
        .Field("iInterstitial", &AdsManager::iInterstitial)
        .Field("iBanner", &AdsManager::iBanner)
        .Field("delayInterstitialOverride", &AdsManager::delayInterstitialOverride)
        .Field("rewardedResetDelayOverride", &AdsManager::rewardedResetDelayOverride);
}

namespace {
// The ad service's own lines; ad-unit identifiers and keys never go into them.
void AdsLog(const std::string& text) { engine::Log::Info("[Ads] " + text); }

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}
// The enumerator's value is used directly as an index into impressions_, so the formats must stay
// within 0 to 2 unless that array grows.
int Slot(AdFormat format) { return static_cast<int>(format); }
// How a request for a rewarded video ended: "completed", "closed_early", "no_fill" or "display_failed".
void EmitRewarded(const std::string& placement, std::string_view outcome) {
    engine::EventStream::Emit("ad", {{"kind", "rewarded"}, {"placement", placement}, {"outcome", outcome}});
}
// How a shown interstitial ended: "completed" or "display_failed".
void EmitInterstitial(std::string_view outcome) {
    engine::EventStream::Emit("ad", {{"kind", "interstitial"}, {"placement", ""}, {"outcome", outcome}});
}
const bool kNeedsConfig = engine::Resources::Need<QVConfig>();
}  // namespace

AdsManager* AdsManager::Get() {
    // Null in two cases: no root exists yet, or no AdsManager has registered with it in OnCreate.
    QVManager* root = QVManager::instance.get();
    return root ? root->adsManager.get() : nullptr;
}

// ---------------------------------------------------------------- life cycle

void AdsManager::OnCreate() {
    QVManager* root = QVManager::instance.get();
    // The static instance may not be set yet when this component is created, so the root is also
    // looked for among the parents.
    if (!root) root = GetComponentInParent<QVManager>(true);
    if (root) root->adsManager = this;
    else engine::Log::Warning("[Ads] no QVManager to register with");

    SetShown(iBanner, false);
    SetShown(iInterstitial, false);
    config_ = engine::Resources::LoadSingle<QVConfig>();
    // Has to follow the config load, because the interval comes from config_ unless the override
    // replaces it. The first interstitial is therefore paced like the later ones.
    delayInterstitial = GetInterstitialDelay();
    // Leaving here means no subscription and no SDK start: the object stays usable, ShowRewarded
    // answers false and ShowInterstitial runs its action at once.
    if (!config_ || !config_->HasAnyAdUnit()) {
        AdsLog("not init");
        return;
    }
    AdMediation& mediation = AdMediation::Get();
    // Handlers are attached before Initialize so that the initialised event cannot arrive unheard.
    Subscribe(mediation);
    mediation.SetVerboseLogging(config_->IsLogActive(4));
    mediation.Initialize(config_->SdkKey, engine::Analytics::InstallId());
}

void AdsManager::OnDestroy() {
    // The game clock must not stay stopped because the service went away in the middle of a video.
    if (rewardedVisible) engine::Time::SetTimeScale(savedTimeScale_);
    rewardedVisible = false;
    // Find may give null, in which case there is nothing to detach from.
    if (AdMediation* mediation = AdMediation::Find()) Unsubscribe(*mediation);
    // The registration may have been made through either route, so both roots are checked. The
    // pointer is cleared only if it still names this object, which leaves a successor's
    // registration alone.
    for (QVManager* root : {QVManager::instance.get(), GetComponentInParent<QVManager>(true)})
        if (root && root->adsManager.get() == this) root->adsManager = nullptr;
}

void AdsManager::OnUpdate() {
    // Real time, so the pause between interstitials keeps running down while a rewarded video
    // holds the game clock at 0. The value can end slightly below zero, hence the <= 0 test in
    // IsInterstitial.
    if (delayInterstitial > 0) delayInterstitial -= engine::Time::unscaledDeltaTime();
    if (engine::SceneObject* loader = iLoader.get())
        loader->transform().Rotate({0, 0, -270.0f * engine::Time::deltaTime()});
}

float AdsManager::GetInterstitialDelay() const {
    // Zero counts as an override and means no pacing; a negative value such as the default -1
    // falls through to the config, or to 0 without one.
    if (delayInterstitialOverride >= 0) return delayInterstitialOverride;
    return config_ ? config_->InterstitialInterval : 0.0f;
}

void AdsManager::Subscribe(AdMediation& m) {
    // The flag keeps each handler registered once, since a second registration could count a
    // reward or revenue event twice. A handler added below needs its counterpart in Unsubscribe,
    // or the mediation could call a destroyed component.
    if (subscribed_) return;
    subscribed_ = true;
    m.onSdkInitialized.Add(this, &AdsManager::OnSdkInitialized);
    m.rewarded.onLoaded.Add(this, &AdsManager::OnRewardedLoaded);
    m.rewarded.onLoadFailed.Add(this, &AdsManager::OnRewardedLoadFailed);
    m.rewarded.onDisplayed.Add(this, &AdsManager::OnRewardedDisplayed);
    m.rewarded.onDisplayFailed.Add(this, &AdsManager::OnRewardedDisplayFailed);
    m.rewarded.onHidden.Add(this, &AdsManager::OnRewardedHidden);
    m.onRewardReceived.Add(this, &AdsManager::OnRewardReceived);
    m.interstitial.onLoaded.Add(this, &AdsManager::OnInterstitialLoaded);
    m.interstitial.onLoadFailed.Add(this, &AdsManager::OnInterstitialLoadFailed);
    m.interstitial.onDisplayFailed.Add(this, &AdsManager::OnInterstitialDisplayFailed);
    m.interstitial.onHidden.Add(this, &AdsManager::OnInterstitialHidden);
    // One handler serves all three formats and tells them apart by ad.format.
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        m.EventsOf(f).onRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaid);
}

void AdsManager::Unsubscribe(AdMediation& m) {
    if (!subscribed_) return;
    subscribed_ = false;
    m.onSdkInitialized.Remove(this, &AdsManager::OnSdkInitialized);
    m.rewarded.onLoaded.Remove(this, &AdsManager::OnRewardedLoaded);
    m.rewarded.onLoadFailed.Remove(this, &AdsManager::OnRewardedLoadFailed);
    m.rewarded.onDisplayed.Remove(this, &AdsManager::OnRewardedDisplayed);
    m.rewarded.onDisplayFailed.Remove(this, &AdsManager::OnRewardedDisplayFailed);
    m.rewarded.onHidden.Remove(this, &AdsManager::OnRewardedHidden);
    m.onRewardReceived.Remove(this, &AdsManager::OnRewardReceived);
    m.interstitial.onLoaded.Remove(this, &AdsManager::OnInterstitialLoaded);
    m.interstitial.onLoadFailed.Remove(this, &AdsManager::OnInterstitialLoadFailed);
    m.interstitial.onDisplayFailed.Remove(this, &AdsManager::OnInterstitialDisplayFailed);
    m.interstitial.onHidden.Remove(this, &AdsManager::OnInterstitialHidden);
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        m.EventsOf(f).onRevenuePaid.Remove(this, &AdsManager::OnAdRevenuePaid);
}

const std::string& AdsManager::UnitOf(AdFormat format) const {
    // The function returns a reference, so the "no unit" answer needs an object that outlives the
    // call.
    static const std::string none;
    if (!config_) return none;
    switch (format) {
        case AdFormat::Banner: return config_->AndroidBanner;
        case AdFormat::Interstitial: return config_->AndroidInterstitial;
        case AdFormat::Rewarded: return config_->AndroidRewarded;
    }
    return none;
}

// Another ad component may use the same mediation with its own units.
bool AdsManager::IsOwnUnit(const AdInfo& ad) const {
    const std::string& unit = UnitOf(ad.format);
    // A format with no configured unit owns nothing, even when the event's identifier is empty as
    // well.
    return !unit.empty() && ad.adUnitId == unit;
}

void AdsManager::OnSdkInitialized(const engine::AdSdkConfiguration& configuration) {
    if (!configuration.initialized) {
        AdsLog("the mediation did not start; no ads");
        return;
    }
    sdkReady_ = true;
    engine::Attribution::Start();
    AdMediation& m = AdMediation::Get();
    // Consent is handed over before the banner is created or an ad is requested below, so those
    // requests are made with the player's choice already set.
    m.SetHasUserConsent(engine::Consent::Granted());
    m.SetIsAgeRestrictedUser(false);
    // Must come before the first ad: OnAdRevenuePaid saves the whole map, and a save from a still
    // empty map would replace the sums left by earlier sessions.
    LoadRevenueTable();
    if (config_->BannerDisplayOnInit && !config_->AndroidBanner.empty()) {
        m.CreateBanner(config_->AndroidBanner, engine::BannerPosition::BottomCenter);
        m.SetBannerPlacement(config_->AndroidBanner, kBannerPlacement);
        m.ShowBanner(config_->AndroidBanner);
        SetShown(iBanner, true);
        bannerCreated_ = true;
    }
    if (!config_->AndroidInterstitial.empty()) {
        interstitialSetUp_ = true;
        LoadInterstitial();
    }
    if (!config_->AndroidRewarded.empty()) {
        rewardedSetUp_ = true;
        LoadRewarded();
    }
    AdsLog("initialised");
}

// ---------------------------------------------------------------- rewarded videos

void AdsManager::LoadRewarded() { AdMediation::Get().LoadRewardedAd(config_->AndroidRewarded); }

void AdsManager::SetRvReady(bool ready) {
    // Stored before the event is raised, so a listener that asks IsRvReady gets the new value.
    // ShowRewarded does not rely on this flag; it asks the mediation itself.
    isRvReady_ = ready;
    OnRvReadyStatusChange.Invoke(ready);
}

bool AdsManager::ShowRewarded(std::function<void(bool)> action, const std::string& placement) {
    if (!rewardedSetUp_ || !AdMediation::Get().IsRewardedAdReady(config_->AndroidRewarded)) {
        EmitRewarded(placement, "no_fill");
        if (action) action(false);
        return false;
    }
    // Request state is filled in before the show call, so a callback raised during that call finds
    // this request's action and placement, not the previous one's.
    rewardEarned_ = false;
    rewardedAction_ = std::move(action);
    rewardedPlacement_ = placement;
    AdMediation::Get().ShowRewardedAd(config_->AndroidRewarded);
    return true;
}

void AdsManager::OnRewardedLoaded(const AdInfo& ad) {
    if (IsOwnUnit(ad)) SetRvReady(true);
}

void AdsManager::OnRewardedLoadFailed(const std::string& adUnitId, const engine::AdError& error) {
    // A load failure carries only the unit's identifier and no AdInfo, so it is compared directly
    // instead of through IsOwnUnit.
    if (adUnitId != config_->AndroidRewarded) return;
    AdsLog("rewarded video did not load (" + error.message + "); retrying");
    // Each failure schedules one further attempt after 2 seconds, without a limit on the number of
    // attempts.
    Invoke(&AdsManager::LoadRewarded, kLoadRetrySeconds);
}

void AdsManager::OnRewardedDisplayed(const AdInfo& ad) {
    if (!IsOwnUnit(ad)) return;
    rewardedVisible = true;
    // The scale in force is remembered rather than assumed to be 1, so a game running at 0.5
    // returns to 0.5 when the video closes.
    savedTimeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
}

void AdsManager::OnRewardedDisplayFailed(const engine::AdError& error, const AdInfo& ad) {
    if (!IsOwnUnit(ad)) return;
    AdsLog("rewarded video did not display (" + error.message + ")");
    EmitRewarded(rewardedPlacement_, "display_failed");
    rewardedAction_ = nullptr;  // the request is over: nothing will close it
    LoadRewarded();
    SetRvReady(false);
}

void AdsManager::OnRewardReceived(const engine::AdReward&, const AdInfo& ad) {
    // Only noted here; the caller hears of it when the video closes. The reward event therefore
    // has to arrive before the hidden event to count.
    if (IsOwnUnit(ad)) rewardEarned_ = true;
}

void AdsManager::OnRewardedHidden(const AdInfo& ad) {
    if (!IsOwnUnit(ad)) return;
    rewardedVisible = false;
    engine::Time::SetTimeScale(savedTimeScale_);
    LoadRewarded();
    // Moved out and cleared before it runs: the action may call ShowRewarded again, and the action
    // stored by that call must not be wiped afterwards.
    auto action = std::move(rewardedAction_);
    rewardedAction_ = nullptr;
    // Emitted ahead of the action, because an accepted ShowRewarded inside it would overwrite the
    // placement and reset rewardEarned_.
    EmitRewarded(rewardedPlacement_, rewardEarned_ ? "completed" : "closed_early");
    if (action) action(rewardEarned_);
    // If either switch is on, a closed video restarts the interstitial countdown, whether or not
    // the reward was earned; otherwise the countdown simply goes on.
    if (config_->rewardedResetDelay || rewardedResetDelayOverride) delayInterstitial = GetInterstitialDelay();
    SetRvReady(false);
}

// ---------------------------------------------------------------- interstitials

void AdsManager::LoadInterstitial() { AdMediation::Get().LoadInterstitial(config_->AndroidInterstitial); }

bool AdsManager::IsInterstitial(bool force) const {
    // force skips the pacing only. An ad must still have loaded, not be promised to another
    // request, and be ready according to the mediation.
    return interstitialLoaded_ && interstitialSetUp_ && (delayInterstitial <= 0 || force) &&
           AdMediation::Get().IsInterstitialReady(config_->AndroidInterstitial);
}

bool AdsManager::ShowInterstitial(std::function<void()> action, float delai, bool force) {
    if (!IsInterstitial(force)) {
        if (action) action();
        return false;
    }
    // With delai 2 the cover appears now and the ad 2 seconds later; with 0 both are requested at
    // once; with -1 the ad is requested at once without a cover.
    if (delai >= 0) SetShown(iInterstitial, true);
    interstitialAction_ = std::move(action);
    interstitialLoaded_ = false;  // promised to this request: a second one during the delay is refused
    if (delai <= 0) _ShowInterstitial();
    else Invoke(&AdsManager::_ShowInterstitial, delai);
    return true;
}

void AdsManager::_ShowInterstitial() { AdMediation::Get().ShowInterstitial(config_->AndroidInterstitial); }

void AdsManager::OnInterstitialLoaded(const AdInfo& ad) {
    if (IsOwnUnit(ad)) interstitialLoaded_ = true;
}

void AdsManager::OnInterstitialLoadFailed(const std::string& adUnitId, const engine::AdError& error) {
    if (adUnitId != config_->AndroidInterstitial) return;
    AdsLog("interstitial did not load (" + error.message + "); retrying");
    Invoke(&AdsManager::LoadInterstitial, kLoadRetrySeconds);
}

void AdsManager::OnInterstitialDisplayFailed(const engine::AdError& error, const AdInfo& ad) {
    if (!IsOwnUnit(ad)) return;
    AdsLog("interstitial did not display (" + error.message + ")");
    EmitInterstitial("display_failed");
    // Cleared before the new load is requested, so a loaded event raised during that call is not
    // overwritten.
    interstitialLoaded_ = false;
    LoadInterstitial();
    // Nothing will close it: take the cover down and let the caller go on rather than wait forever.
    SetShown(iInterstitial, false);
    auto action = std::move(interstitialAction_);
    interstitialAction_ = nullptr;
    if (action) action();
}

void AdsManager::OnInterstitialHidden(const AdInfo& ad) {
    if (!IsOwnUnit(ad)) return;
    EmitInterstitial("completed");
    SetShown(iInterstitial, false);
    auto action = std::move(interstitialAction_);
    interstitialAction_ = nullptr;
    // Runs while interstitialLoaded_ is still false, so a further interstitial requested from
    // inside the action is refused, even with force, and its own action runs at once.
    if (action) action();
    delayInterstitial = GetInterstitialDelay();
    interstitialLoaded_ = false;
    LoadInterstitial();
}

// ---------------------------------------------------------------- banner

void AdsManager::HideBanner(bool hide) {
    // The banner is created only when BannerDisplayOnInit is set and a unit exists; without it,
    // HideBanner(false) does not create one.
    if (!bannerCreated_) {
        AdsLog("not init");
        return;
    }
    AdMediation& m = AdMediation::Get();
    if (hide) m.HideBanner(config_->AndroidBanner);
    else m.ShowBanner(config_->AndroidBanner);
    SetShown(iBanner, !hide);
}

void AdsManager::DisplayGDPR() {
    AdMediation& m = AdMediation::Get();
    if (m.Configuration().consentDialogState != engine::ConsentDialogState::Applies) {
        engine::Analytics::LogEvent("privacy_page");  // the page's address is a setting of QVConfig
        return;
    }
    // Remembered so that a banner already hidden before the dialog stays hidden after it.
    const bool bannerShown = bannerCreated_ && m.IsBannerShowing(config_->AndroidBanner);
    if (bannerShown) HideBanner(true);
    // The dialog can outlast this component, so the callback holds a Ref and checks it instead of
    // capturing this.
    engine::Ref<AdsManager> self = this;
    engine::ConsentDialog::Open([self, bannerShown] {
        AdsManager* ads = self.get();
        if (!ads) return;
        AdMediation::Get().SetHasUserConsent(engine::Consent::Granted());
        if (bannerShown) ads->HideBanner(false);
    });
}

// ---------------------------------------------------------------- revenue

const char* AdsManager::ImpressionListName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "ads_banner";
        case AdFormat::Interstitial: return "ads_interstitial";
        case AdFormat::Rewarded: return "ads_rewarded";
    }
    return "ads_banner";
}

const std::vector<AdInfo>& AdsManager::Impressions(AdFormat format) const { return impressions_[Slot(format)]; }

void AdsManager::OnAdRevenuePaid(const AdInfo& ad) {
    if (!IsOwnUnit(ad)) return;
    auto& list = impressions_[Slot(ad.format)];
    list.push_back(ad);
    // The 101st impression of a format pushes out its oldest.
    if (list.size() > kImpressionHistory) list.erase(list.begin());

    const std::string format = engine::AdFormatLabel(ad.format);
    const std::string key = format + "_" + ad.networkName + "_" + ad.countryCode;
    double sum = ad.revenue;
    if (auto it = pendingRevenue_.find(key); it != pendingRevenue_.end()) sum += it->second;
    // Tiny payments are pooled per key. Three of 0.00004 give 0.00004, then 0.00008, both kept;
    // the third makes 0.00012, which reaches 0.0001, is reported as one event with the full sum,
    // and empties the entry.
    if (sum >= kRevenueThreshold) {
        pendingRevenue_.erase(key);
        engine::Analytics::LogEvent("ad_impression", {{"ad_platform", std::string(AdMediation::kPlatformName)},
                                                      {"ad_source", ad.networkName},
                                                      {"ad_unit_name", ad.adUnitId},
                                                      {"ad_format", format},
                                                      {"value", sum},
                                                      {"currency", std::string("USD")}});
    } else {
        pendingRevenue_[key] = sum;
    }
    // Written after every paid impression, so sums below the threshold survive the end of the
    // session.
    SaveRevenueTable();
}

void AdsManager::LoadRevenueTable() {
    pendingRevenue_.clear();
    const std::string path = engine::DataDirectory::File(kRevenueFile);
    if (!std::filesystem::exists(path)) return;
    const auto j = engine::ReadJsonFile(path);
    // A missing or differently shaped file leaves the table empty. The contains test must come
    // first, as indexing a const json object with an absent key is undefined.
    if (!j.is_object() || !j.contains("pending") || !j["pending"].is_object()) return;
    for (auto it = j["pending"].begin(); it != j["pending"].end(); ++it) {
        if (!it.value().is_number()) continue;
        const double value = it.value().get<double>();
        // Entries that are not finite, non-negative numbers are skipped one by one; the rest still
        // load.
        if (std::isfinite(value) && value >= 0) pendingRevenue_[it.key()] = value;
    }
}

void AdsManager::SaveRevenueTable() const {
    // The table goes to a temporary file that then replaces the real one, so a failed write leaves
    // the previous table intact. The inner block closes the stream before the rename.
    const std::string path = engine::DataDirectory::File(kRevenueFile), temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << nlohmann::json{{"pending", pendingRevenue_}}.dump() << '\n';
        // Flushed so that buffered write errors show in the stream state tested next.
        out.flush();
        if (!out) {
            AdsLog("the revenue table could not be saved");
            return;
        }
    }
    std::error_code ec;
    // The error_code overload reports failure without throwing; the sums stay in memory and the
    // next save tries again.
    std::filesystem::rename(temp, path, ec);
    if (ec) AdsLog("the revenue table could not be saved");
}

}  // namespace Quorvex::GameUtils
