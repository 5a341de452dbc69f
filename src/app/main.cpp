/*
 * Reads the environment and the command line, then gives the process one job: a sweep, a save
 * transfer, a content check, or a game in one of the front ends. After parsing, the steps run in a
 * fixed order: a replay is loaded, the data folder is chosen and locked, and the event stream and
 * input recording are opened before the game starts. The jobs that are not a game return early, so
 * when several are asked for, the first in that order runs and the others do not.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/ContentCheck.h"
#include "app/FrontEnds.h"
#include "app/InputRecording.h"
#include "app/Sweep.h"
#include "framework/BA.h"
#include "framework/DataFolderLock.h"
#include "framework/Defines.h"
#include "framework/LevelManager.h"
#include "framework/SaveTransfer.h"
#include "platform/core/EventStream.h"
#include "platform/sdk/AbTest.h"

namespace {
// The environment variable wins over the folder built in at compile time; --content-dir, parsed
// later, wins over both.
std::string DefaultContentDir() {
    if (const char* dir = std::getenv("MUZZLERUSH_CONTENT_DIR")) return dir;
    return MUZZLE_CONTENT_DIR;
}

// One game (or import or export) at a time per data folder; false when another one holds it.
bool LockDataFolder(std::optional<BaseAssets::DataFolderLock>& lock) {
    // Locks whatever folder Defines names at this moment, so SetDataDirectory has to come first.
    // The lock lives in the caller's optional and is kept until main returns.
    lock.emplace(BaseAssets::Defines::DataDirectory());
    switch (lock->state()) {
        case BaseAssets::DataFolderLock::State::Held: return true;
        case BaseAssets::DataFolderLock::State::Busy:
            std::fprintf(stderr, "%s\n", lock->problem().c_str());
            return false;
        // When locking is not possible at all, the game still runs after a warning; only a folder
        // in use stops it.
        case BaseAssets::DataFolderLock::State::Unavailable:
            std::fprintf(stderr, "warning: %s\n", lock->problem().c_str());
            return true;
    }
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    options.contentDir = DefaultContentDir();
    // Set before parsing, so --data-dir replaces it.
    if (const char* dir = std::getenv("MUZZLERUSH_DATA_DIR")) options.dataDir = dir;
    bool validate = false;
    std::string exportSave, importSave, recordInput, replay;
    SweepOptions sweep;

    CLI::App app{"Muzzle Rush"};
    app.add_flag("--headless", options.headless, "Run without a window at a fixed frame time");
    app.add_flag("--autoplay", options.autoplay,
                 "The autopilot plays: buys upgrades, steers, taps through the end panels");
    app.add_option("--frames", options.frames, "Frames to run (headless) or to render before a screenshot");
    app.add_option("--levels", options.levels, "Levels for the autopilot to play headless (with --autoplay)");
    app.add_flag("--json", options.json, "With --headless --autoplay: one JSON object per level and one of totals");
    app.add_option("--seed", options.seed,
                   "Seed of the game's random numbers (and of the A/B answers an empty data folder draws)");
    app.add_option("--data-dir", options.dataDir, "Folder of the player's record");
    app.add_option("--content-dir", options.contentDir, "Folder of the game's content");
    app.add_option("--sample", options.samples, "Fixed A/B answer, NAME or NAME=yes|no (repeatable)");
    app.add_option("--screenshot", options.screenshot, "Render, write this PNG and quit");
    app.add_option("--scene", options.scene, "Start in this scene file (relative to the content folder)");
    // Returning false makes CLI11 reject the option, so a part that is not a number ends the
    // start: "540 960" passes, "540 tall" does not.
    app.add_option(
           "--size",
           [&options](const CLI::results_t& r) {
               return r.size() == 2 && CLI::detail::lexical_cast(r[0], options.width) &&
                      CLI::detail::lexical_cast(r[1], options.height);
           },
           "Window or picture size in pixels")
        ->expected(2);
    app.add_flag("--report-ready", options.reportReady, "Print when the play control can first be pressed, then quit");
    app.add_option("--script", options.script,
                   "Scripted input (repeatable): KEY@F taps a key, X,Y@F taps a point, X1,Y1>X2,Y2@F1-F2 drags; "
                   "points in screen pixels from the top left, as in a screenshot; F counts frames from 1");
    app.add_option("--events", options.events, "Write every game event to this file, one JSON object per line");
    app.add_option("--level-template", options.levelTemplate,
                   "Spawn this level template (\"Sandbox\" is Levels/Sandbox) instead of the record's level");
    app.add_flag("--dev", BaseAssets::BA::developerMode, "Developer panel and debug keys F, G, H, R");
    app.add_option("--rewarded", options.rewardedOutcome,
                   "How every rewarded video ends: watch (the default), no-fill, close-early, display-fail")
        ->check(CLI::IsMember(RewardedOutcomes()));
    app.add_flag("--validate-content", validate, "Check every scene and resource and report problems");
    app.add_option("--export-save", exportSave, "Write the player's record to this JSON file and quit");
    app.add_option("--import-save", importSave, "Replace the player's record with this JSON file and quit");
    app.add_option("--record-input", recordInput,
                   "Write every input of the session, with what it started from, to this file for --replay");
    app.add_option("--replay", replay, "Play a session written by --record-input again, to where it ended");
    app.add_option("--set", options.settings,
                   "Tuning value (repeatable) ASSET.FIELD=VALUE, e.g. UpgradeSettings.upgrades.0.startCost=120");
    app.add_option("--sweep", sweep.runs,
                   "Headless: play this many autopilot careers of --levels levels (seeds 1..RUNS), one JSON line "
                   "per level per career")
        ->needs(app.get_option("--headless"));
    app.add_option("--jobs", sweep.jobs, "Careers of a sweep played at once (default: one per core)")
        ->needs(app.get_option("--sweep"));
    // For example, --sweep 10 --shard 2/4 plays careers 2, 6 and 10.
    app.add_option("--shard", sweep.shard, "K/M: play only this share of a sweep's careers (K, K + M, K + 2M, ...)")
        ->needs(app.get_option("--sweep"));
    // Returns from main on a parse error and also for --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // Counted, because the seed's value cannot tell the default from the same number given on the
    // command line.
    options.seedGiven = app.count("--seed") > 0;

    if (!replay.empty()) {
        std::string error;
        // The replay gets the options before anything below acts on them.
        if (!LoadReplay(replay, options, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    // A count of 0, the default, means no sweep.
    if (sweep.runs > 0) return RunSweep(options, sweep);  // every career has a data folder of its own

    if (!options.dataDir.empty()) BaseAssets::Defines::SetDataDirectory(options.dataDir);
    for (const std::string& sample : options.samples) engine::AbTest::SetOverride(sample);
    std::optional<BaseAssets::DataFolderLock> lock;
    const bool transfer = !exportSave.empty() || !importSave.empty();
    // A content check alone takes no lock, so it can run while a game holds the folder. Together
    // with a transfer the lock is needed, and the transfer runs instead of the check.
    if ((transfer || !validate) && !LockDataFolder(lock)) return 1;
    if (transfer) {
        std::string message;
        const BaseAssets::SaveStore store;
        // When both are given, the export is done and the import is left out.
        const bool ok = exportSave.empty() ? BaseAssets::ImportSave(store, importSave, message)
                                           : BaseAssets::ExportSave(store, exportSave, message);
        std::printf("%s\n", message.c_str());
        return ok ? 0 : 1;
    }

    if (validate) return ValidateContent(options.contentDir);
    if (!options.events.empty()) {
        std::string error;
        if (!engine::EventStream::Open(options.events, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    if (!recordInput.empty()) {
        std::string error;
        if (!StartInputRecording(recordInput, options, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    // Has to be set before a front end boots the game and a level is spawned.
    BaseAssets::LevelManager::templateOverride = options.levelTemplate;
    // --screenshot wins over --headless. Autoplay selects a front end of its own only in the
    // headless case; the other two find it in the options.
    const int result = !options.screenshot.empty() ? RunScreenshot(options)
                       : options.headless          ? (options.autoplay ? RunAutoplay(options) : RunHeadless(options))
                                                   : RunWindowed(options);
    // The result is held back so that the input session and the event stream are closed after the
    // last frame, before main returns.
    EndInputSession();
    engine::EventStream::Close();
    return result;
}
