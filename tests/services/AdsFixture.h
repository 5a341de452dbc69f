/*
 * Builds the publisher root with its ad service over a simulated mediation, inside a temporary
 * folder that holds its settings and data. The constructor writes the settings, points the content
 * and data roots at the folder, sets up the simulation and only then creates the service, which
 * can read all of it while starting. A test passes AdsOptions, runs frames and looks at readiness,
 * the mediation or the files. The destructor puts the content root back and deletes the folder.
 */
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/content/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/DataDirectory.h"
#include "services/AdsManager.h"
#include "services/QVManager.h"

struct AdsOptions {
    // 4 + 80 + 2 = 86 characters, including a dash and an underscore.
    std::string sdkKey = std::string("Zq7-") + std::string(80, 'x') + "_9";
    std::string interstitial = "1a2b3c4d5e6f7081", rewarded = "9f8e7d6c5b4a3921", banner = "0d1c2b3a49586776";
    float interstitialInterval = 5;
    bool rewardedResetDelay = false;
    bool bannerDisplayOnInit = true;
    std::vector<int> activeLogs;
    std::string revenueTable;                        // the file left by an earlier run, if any
    std::map<std::string, nlohmann::json> assets;    // further settings assets by name
    std::function<void(engine::AdMediation&)> tune;  // before the ad service is created
    // Runs in each MakeService, just before the root is activated, so it also applies to a service
    // created again later.
    std::function<void(Quorvex::GameUtils::AdsManager&)> fields;
};

// The publisher root with its ad service over a quick, certain mediation, with its own content and data
// folders. Times: the SDK starts 0.1 s after creation, loads take 0.5 s, a rewarded video 3 s and an
// interstitial 2 s; every load fills unless a test says otherwise.
struct AdsFixture {
    using Options = AdsOptions;

    std::filesystem::path dir;
    Options options;
    // Read while the members are initialised, before the constructor body changes the root, so the
    // destructor can restore it.
    std::string previousRoot = engine::Resources::Root();
    engine::Engine engine;
    engine::AdMediation& mediation = engine::AdMediation::Get();
    engine::SceneObject* root = nullptr;
    engine::SceneObject *cover = nullptr, *placeholder = nullptr, *loader = nullptr;
    Quorvex::GameUtils::AdsManager* ads = nullptr;
    std::vector<bool> readiness;  // every OnRvReadyStatusChange
    engine::Event<bool>::Token token = 0;

    explicit AdsFixture(Options o = {}) : dir(MakeDir()), options(std::move(o)) {
        std::filesystem::create_directories(dir / "Resources");
        nlohmann::json config = {{"type", "QVConfig"},
                                 {"SdkKey", options.sdkKey},
                                 {"AndroidInterstitial", options.interstitial},
                                 {"AndroidRewarded", options.rewarded},
                                 {"AndroidBanner", options.banner},
                                 {"InterstitialInterval", options.interstitialInterval},
                                 {"rewardedResetDelay", options.rewardedResetDelay},
                                 {"BannerDisplayOnInit", options.bannerDisplayOnInit},
                                 {"activeLogs", options.activeLogs}};
        // The temporary stream closes with the statement, so the file is complete before the
        // service looks for it.
        std::ofstream(dir / "Resources" / "QVConfig.json") << config.dump(2);
        for (const auto& [name, asset] : options.assets)
            std::ofstream(dir / "Resources" / (name + ".json")) << asset.dump();
        engine::Resources::SetRoot((dir / "Resources").string());
        engine::DataDirectory::Set((dir / "data").string());
        engine::Analytics::Reset();
        engine::Consent::Reset();
        // Has to be written after the data folder is set and before MakeService, so that the new
        // service finds it as the table of an earlier run.
        if (!options.revenueTable.empty())
            std::ofstream(engine::DataDirectory::File(Quorvex::GameUtils::AdsManager::kRevenueFile))
                << options.revenueTable;

        engine::AdSimulation sim;
        sim.initSeconds = 0.1f;
        sim.banner = {0.5f, 1.0f, 0, 0.00004};
        sim.interstitial = {0.5f, 1.0f, 2.0f, 0.005};
        sim.rewarded = {0.5f, 1.0f, 3.0f, 0.01};
        sim.networks = {"HouseAds"};
        sim.countryCode = "US";
        mediation.SetSimulation(sim);
        mediation.SetPresentation(engine::AdPresentation::Headless);
        // Runs after the defaults above, so a test can override any of them.
        if (options.tune) options.tune(mediation);

        // The event is static and the handler holds this, so the destructor removes it by token.
        // It is added before MakeService so that changes during the start are recorded too.
        token = Quorvex::GameUtils::AdsManager::OnRvReadyStatusChange.Add(
            [this](bool ready) { readiness.push_back(ready); });
        MakeService();
    }
    // The publisher root with the ad service and its cover images (again after the last one was destroyed).
    void MakeService() {
        // Overwrites the pointers without destroying what they pointed to; a test that calls this
        // again has to destroy the old objects itself.
        cover = engine::SceneObject::Create("InterstitialCover");
        placeholder = engine::SceneObject::Create("BannerPlaceholder");
        loader = engine::SceneObject::Create("Loader");
        root = engine::SceneObject::Create("QVManager");
        root->SetActive(false);  // fields first, then the hooks
        root->AddComponent<Quorvex::GameUtils::QVManager>();
        ads = root->AddComponent<Quorvex::GameUtils::AdsManager>();
        ads->iInterstitial = cover;
        ads->iBanner = placeholder;
        ads->iLoader = loader;
        if (options.fields) options.fields(*ads);
        root->SetActive(true);
    }
    ~AdsFixture() {
        Quorvex::GameUtils::AdsManager::OnRvReadyStatusChange.Remove(token);
        engine::Resources::SetRoot(previousRoot);
        engine::DataDirectory::Set("");
        // The error_code form does not throw on a file system error, which matters in a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void Run(float seconds) {
        // Rounds to whole frames: the 0.7 s of RunUntilLoaded are 42 frames, beyond the 0.1 s
        // start and the 0.5 s loads.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    // Started, with a rewarded video and an interstitial loaded (and the banner shown).
    void RunUntilLoaded() { Run(0.7f); }

    std::string ReadData(const std::string& name) const {
        // A file that does not exist gives an empty string, so AnalyticsLines then returns no
        // lines instead of failing.
        std::ifstream in(dir / "data" / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> out;
        std::istringstream in(ReadData("analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }

private:
    static std::filesystem::path MakeDir() {
        // The counter separates fixtures within a process and the process id separates test
        // processes running side by side, so no two share a folder.
        static std::atomic<int> counter{0};
        return std::filesystem::temp_directory_path() /
               ("muzzle-ads-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    }
};
