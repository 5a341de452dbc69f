#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class VirtualCameraHolder;

// Switches the game's view: of the virtual cameras below it, only those of the chosen type stay active,
// and the main camera's brain blends to them.
class VirtualCameraManager : public engine::Component {
public:
    enum class CameraType : int32_t { Start = 0, Game = 1, MidGame = 2, EndGame = 3 };

    static inline engine::Ref<VirtualCameraManager> Instance;

    CameraType startType = CameraType::Start;  // informational: the scene decides what is live at first
    CameraType currentType = CameraType::Start;
    std::vector<engine::Ref<VirtualCameraHolder>> virtualCameraHolders;

    void ChangeType(CameraType cameraType);
    // By member name ("Game"), for interface bindings; an unknown name changes nothing.
    void ChangeType(const std::string& text);

    static const char* NameOf(CameraType cameraType);
    static bool TryParse(const std::string& text, CameraType& out);

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool switched_ = false;  // a view has been chosen since the scene came up
};
