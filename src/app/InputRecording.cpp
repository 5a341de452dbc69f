/*
 * Writes a session's input to a file of JSON lines, or loads such a file and feeds it back.
 * StartInputRecording or LoadReplay fills one of two file-wide session objects, and this has to
 * happen before AttachInputSession connects it to the engine. From then on SessionFrameSeconds is
 * to be called ahead of each engine step: it notes the length for the recorder or looks up the
 * recorded one. EndInputSession closes the file and drops the session state.
 */
#include "app/InputRecording.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ContentHash.h"
#include "app/FrontEnds.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/InputRecording.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"
#include "platform/sdk/AbTest.h"

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {
constexpr const char* kKind = "muzzlerush input";
// Only this exact number is accepted when reading; files with any other are refused.
constexpr int kVersion = 1;
// The files of the data folder the game reads: the record, the A/B answers, the developer switch.
constexpr const char* kDataFiles[] = {"save.data", "abtest.json", "developer"};

// The length of a frame is known before the step and its events only once input is polled, so
// comingSeconds carries the length from SessionFrameSeconds to RecordFrame. The last frame is kept
// because each line is encoded with its predecessor at hand.
struct Recorder {
    std::FILE* file = nullptr;
    engine::RecordedFrame last;  // without its events
    int64_t frames = 0;
    double comingSeconds = 0;
};

struct Replay {
    std::vector<engine::RecordedFrame> frames;  // frame n at index n - 1
    fs::path dataDir;                           // removed when the program ends
};

// Whether these hold a value is what tells if a session is being recorded or replayed.
std::optional<Recorder> recorder;
std::optional<Replay> replay;

// Kept apart from the replay object so that the folder can be removed even when loading fails
// halfway. The static is built before the exit handler is registered, so it still exists when that
// handler runs.
fs::path& ReplayFolder() {
    static fs::path folder;
    return folder;
}

// May run twice, from EndInputSession and again at exit; clearing the path turns the second run
// into nothing. Errors go into a code, so nothing is thrown for a folder that cannot be removed.
void RemoveReplayFolder() {
    if (ReplayFolder().empty()) return;
    std::error_code ec;
    fs::remove_all(ReplayFolder(), ec);
    ReplayFolder().clear();
}

// Bytes are taken as unsigned, otherwise those from 128 up could give a negative index. Byte 175
// splits into 10 and 15 and becomes "af".
std::string ToHex(const std::string& bytes) {
    static const char* kDigits = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) hex += {kDigits[c >> 4], kDigits[c & 15]};
    return hex;
}

// Accepts just what ToHex writes: lower-case digits in pairs, so "4f" gives 4 * 16 + 15 = 79. An
// empty string is valid and gives no bytes. After a bad digit `bytes` holds the part decoded so
// far.
bool FromHex(const std::string& hex, std::string& bytes) {
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    if (hex.size() % 2) return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteLine(std::FILE* file, const std::string& line) {
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    std::fflush(file);  // a session that crashes keeps what it did up to there
}

// TakeStart reads these keys back, so an option that shapes the game has to be added in both
// places.
ordered_json Header(const AppOptions& options) {
    ordered_json files = ordered_json::object();
    for (const char* name : kDataFiles) {
        const fs::path file = BaseAssets::Defines::DataDirectory() / name;
        std::error_code ec;
        // A file that does not exist is left out, and the replay's folder then lacks it too.
        if (fs::is_regular_file(file, ec)) files[name] = ToHex(ReadBytes(file));
    }
    return {{"recording", kKind},
            {"version", kVersion},
            {"seed", options.seed},
            {"content", HashContent(options.contentDir)},
            {"samples", options.samples},
            {"levelTemplate", options.levelTemplate},
            {"scene", options.scene},
            {"size", {options.width, options.height}},
            {"dev", BaseAssets::BA::developerMode},
            {"set", options.settings},
            {"rewarded", options.rewardedOutcome},
            {"files", files}};
}

// Runs as the input system's polling hook and needs an active recorder. The first frame has no
// predecessor and is encoded against null.
void RecordFrame(std::span<const engine::InputEvent> events) {
    Recorder& r = *recorder;
    engine::RecordedFrame frame;
    frame.frame = engine::Time::frameCount();
    frame.seconds = r.comingSeconds;
    frame.screen = {engine::Screen::width(), engine::Screen::height()};
    frame.events.assign(events.begin(), events.end());
    WriteLine(r.file, engine::FrameToJson(frame, r.frames > 0 ? &r.last : nullptr).dump());
    // Events are dropped only after the line is written; the copy kept for the next frame does
    // without them.
    frame.events.clear();
    r.last = std::move(frame);
    ++r.frames;
}

// A data folder of the replay's own, holding the recorded files.
bool MakeDataFolder(const json& files, fs::path& folder, std::string& error) {
    std::string pattern = (fs::temp_directory_path() / "muzzlerush-replay-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so afterwards `pattern` holds the real path.
    if (!::mkdtemp(pattern.data())) {
        error = std::string("cannot make a data folder for the replay: ") + std::strerror(errno);
        return false;
    }
    // Set before any file is written, so that the caller can remove the folder when a later step
    // fails.
    folder = pattern;
    for (const auto& [name, hex] : files.items()) {
        std::string bytes;
        // Only the known names are let through, which also keeps a name with a path in it from
        // being written outside the folder.
        const bool known = std::find(std::begin(kDataFiles), std::end(kDataFiles), name) != std::end(kDataFiles);
        if (!known || !hex.is_string() || !FromHex(hex.get<std::string>(), bytes)) {
            error = "the recorded data file '" + name + "' is not one the game reads, or not hex";
            return false;
        }
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    return true;
}

// A missing seed or size leaves the option as it was, while the other missing keys reset theirs to
// a default, so a command-line value for them does not slip into the replay.
void TakeStart(const json& header, AppOptions& options) {
    options.seed = header.value("seed", options.seed);
    options.samples = header.value("samples", std::vector<std::string>());
    // A header may also carry a single answer under this key; it joins the list.
    if (const std::string old = header.value("sample", ""); !old.empty()) options.samples.push_back(old);
    options.levelTemplate = header.value("levelTemplate", "");
    options.scene = header.value("scene", "");
    if (const json size = header.value("size", json()); size.is_array() && size.size() == 2) {
        options.width = size[0].get<int>();
        options.height = size[1].get<int>();
    }
    BaseAssets::BA::developerMode = header.value("dev", false);
    options.settings = header.value("set", std::vector<std::string>{});
    options.rewardedOutcome = header.value("rewarded", "watch");
    options.autoplay = false;
    options.script.clear();
}

bool ReadFrames(std::istream& in, const std::string& path, std::vector<engine::RecordedFrame>& frames,
                std::string& error) {
    std::string line;
    bool ended = false;
    // Counting starts at 2 because the caller has already read the header line; the number serves
    // the messages.
    for (int lineNumber = 2; std::getline(in, line); ++lineNumber) {
        const json j = json::parse(line, nullptr, false);
        const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        if (j.is_object() && j.contains("end")) {
            // The answers known at the end of the session become overrides, so the replay does not
            // draw its own.
            const json samples = j.value("samples", json::object());
            for (const auto& [name, yes] : samples.items())
                if (yes.is_boolean()) engine::AbTest::SetOverride(name + (yes.get<bool>() ? "=yes" : "=no"));
            ended = true;
            break;
        }
        engine::RecordedFrame frame;
        // Broken JSON is forgiven only with nothing after it; in the middle of the file it goes on
        // to the frame check below.
        if (j.is_discarded() && in.peek() == EOF) break;  // a last line cut short by a crash
        // Numbers must run without gaps, because the replay finds frames by index: with two frames
        // read, the next has to be number 3.
        if (!engine::FrameFromJson(j, frames.empty() ? nullptr : &frames.back(), frame, error) ||
            frame.frame != static_cast<int64_t>(frames.size()) + 1) {
            error = where + (error.empty() ? "frames follow one another from 1" : error);
            return false;
        }
        frames.push_back(std::move(frame));
    }
    if (!ended)
        std::fprintf(stderr, "replay: %s has no end mark (the session did not end normally): playing its %zu frames\n",
                     path.c_str(), frames.size());
    return true;
}
}  // namespace

bool StartInputRecording(const std::string& path, const AppOptions& options, std::string& error) {
    // An existing file at this path is emptied.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write the input recording '" + path + "': " + std::strerror(errno);
        return false;
    }
    recorder.emplace();
    recorder->file = file;
    recorder->comingSeconds = options.frameSeconds;
    WriteLine(file, Header(options).dump());
    return true;
}

namespace {
bool ReadReplay(const std::string& path, AppOptions& options, std::string& error) {
    std::ifstream in(path);
    std::string first;
    if (!in || !std::getline(in, first)) {
        error = "cannot read the input recording '" + path + "'";
        return false;
    }
    const json header = json::parse(first, nullptr, false);
    // The files object is required here because it is later read from a constant header, where a
    // missing key is not allowed.
    if (!header.is_object() || header.value("recording", "") != kKind || !header.value("files", json()).is_object()) {
        error = "'" + path + "' is not an input recording";
        return false;
    }
    if (header.value("version", 0) != kVersion) {
        error = "'" + path + "' is a recording of another version (" + header.value("version", json()).dump() + ")";
        return false;
    }
    // The options stay untouched until the frames are read and the data folder is made.
    Replay loaded;
    if (!ReadFrames(in, path, loaded.frames, error)) return false;
    const std::string recorded = header.value("content", ""), now = HashContent(options.contentDir);
    if (recorded != now)
        std::fprintf(stderr, "replay: the content has changed since the recording (%s, now %s): playing on\n",
                     recorded.c_str(), now.c_str());
    const bool made = MakeDataFolder(header["files"], loaded.dataDir, error);
    // The folder is noted and its removal registered before the result is looked at, so a
    // half-filled one goes away too.
    ReplayFolder() = loaded.dataDir;
    if (!loaded.dataDir.empty()) std::atexit(RemoveReplayFolder);  // also when the program stops early
    if (!made) return false;
    TakeStart(header, options);
    options.dataDir = loaded.dataDir.string();
    // The frame count limits the run: a recording of 900 frames runs 900, and an empty one runs
    // none.
    options.frames = static_cast<int>(loaded.frames.size());
    replay = std::move(loaded);
    return true;
}
}  // namespace

bool LoadReplay(const std::string& path, AppOptions& options, std::string& error) {
    try {
        return ReadReplay(path, options, error);
    } catch (const json::exception& e) {  // a field of the wrong kind
        error = "'" + path + "' is a damaged input recording: " + e.what();
        return false;
    }
}

void AttachInputSession(engine::Engine& engine) {
    auto& input = engine.System<engine::InputSystem>();
    // Set before the replay check, so a replay can itself be recorded.
    if (recorder) input.onPolled = RecordFrame;
    if (!replay) return;
    input.AddSource<engine::ReplayInput>(replay->frames);
    if (!replay->frames.empty())  // the scene comes up at the size the session's did
        engine::Screen::SetSize(replay->frames.front().screen.x, replay->frames.front().screen.y);
}

bool Replaying() { return replay.has_value(); }

double SessionFrameSeconds(double measured) {
    if (recorder) recorder->comingSeconds = measured;
    if (!replay) return measured;
    // The count of finished frames is also the index of the coming one: after 41 frames, index 41
    // holds frame 42. Past the end of the recording the measured length is used.
    const auto next = static_cast<size_t>(engine::Time::frameCount());
    if (next >= replay->frames.size()) return measured;
    const engine::RecordedFrame& frame = replay->frames[next];
    if (frame.screen != glm::ivec2(engine::Screen::width(), engine::Screen::height()))
        engine::Screen::SetSize(frame.screen.x, frame.screen.y);
    return frame.seconds;
}

void EndInputSession() {
    if (recorder) {
        // The answers are gathered at the end so that those which became known during the session
        // are included.
        json samples = json::object();
        for (const auto& [name, yes] : engine::AbTest::KnownAnswers()) samples[name] = yes;
        WriteLine(recorder->file, json{{"end", recorder->frames}, {"samples", samples}}.dump());
        std::fclose(recorder->file);
        recorder.reset();
    }
    replay.reset();
    RemoveReplayFolder();
}
