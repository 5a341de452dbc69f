#pragma once
#include <string>

struct AppOptions;
namespace engine {
class Engine;
}

// A session's input on file, to play it again: a first line with what the session started from (seed,
// content fingerprint, the data folder's files, the options that shape the game), one line per frame with its
// input and length, and an end mark. A replay starts from the same things in a data folder of its own (the
// player's is never touched) and steps the same frames with the same input, so it shows the same game.

// Starts recording to `path` from the data folder as it is now; false with `error` when the file cannot be
// written.
bool StartInputRecording(const std::string& path, const AppOptions& options, std::string& error);
// Reads a recording and sets `options` to play it back: its seed, options and frame count, no autopilot, no
// script, a fresh data folder holding the recorded files. A recording of other content is played anyway,
// after a warning. False with `error` when the file is not a recording.
bool LoadReplay(const std::string& path, AppOptions& options, std::string& error);
// Once the engine is up: the recorder listens to its input, or the replay becomes its only input.
void AttachInputSession(engine::Engine& engine);
bool Replaying();
// The length of the coming frame: the recorded one when replaying (which also sets the recorded picture
// size), else `measured`, which a recording writes down. Every front end steps with it.
double SessionFrameSeconds(double measured);
// Writes the end mark of a recording; removes a replay's data folder.
void EndInputSession();
