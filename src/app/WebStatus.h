#pragma once
#include <string>

// What a page's script can read of the game (the browser test reads it): the game's state, whether and where
// the play control can be tapped, the end panel shown ("win", "lose" or null), the levels passed, the money,
// the runner's sideways place, the level counter and money texts shown, and the frames drawn. One JSON
// object; places are CSS pixels from the canvas's top left.
std::string WebStatusJson(const std::string& canvas);
