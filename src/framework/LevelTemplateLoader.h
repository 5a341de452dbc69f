#pragma once
#include <string>

#include "platform/core/Component.h"

namespace BaseAssets {

// A developer control: loads the level scene again with a named level template (for example "Sandbox")
// in place of the record's level.
class LevelTemplateLoader : public engine::Component {
public:
    std::string templateName = "Sandbox";
    void Load();
};

}  // namespace BaseAssets
