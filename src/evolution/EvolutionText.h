#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}

// The weapon's total evolution as text, with `addition` before the number or, with `addToEnd`, after it.
class EvolutionText : public engine::Component {
public:
    engine::Ref<engine::Text> textMesh;
    std::string addition;
    bool addToEnd = false;

    void UpdateText();

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine FirstText();
    void Subscribe();
    bool subscribed_ = false;
};
