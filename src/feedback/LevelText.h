#pragma once
#include <string>

#include "platform/core/Component.h"

// Writes the level into the text on its object: "Level 3" (the level played, counted from 1), or with
// addToEnd the levels passed followed by the additional text.
class LevelText : public engine::Component {
public:
    std::string additional;
    bool addToEnd = false;

    static std::string Compose(const std::string& additional, bool addToEnd, int levelsPassed);
    void OnStart() override;
};
