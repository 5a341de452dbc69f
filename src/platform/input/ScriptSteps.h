#pragma once
#include <string>
#include <string_view>

#include "platform/input/ScriptedInput.h"

namespace engine {

// One step of an input script as the command line writes it, in screen pixels with the origin at the top
// left (as in a screenshot):
//   "K@F"                 taps key K (A-Z) on frame F
//   "X,Y@F"               taps the point on frame F (released on F + 1)
//   "X1,Y1>X2,Y2@F1-F2"   presses at the first point on frame F1, moves evenly each frame, releases at the
//                         second point on frame F2 (F2 > F1)
// Adds the step to `input`, turned to the input's bottom-left origin for a screen `screenHeight` pixels
// tall. A malformed step adds nothing and returns false with `error` saying what was expected.
bool AddScriptStep(std::string_view step, int screenHeight, ScriptedInput& input, std::string& error);

}  // namespace engine
