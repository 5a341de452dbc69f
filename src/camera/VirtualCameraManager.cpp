/*
 * Switches groups of virtual camera objects on and off by CameraType. OnCreate gathers the holders
 * below this object, and ChangeType, by value or by name, activates those whose type matches and
 * deactivates the rest. Holders are collected at creation, so ones added later aren't switched.
 */
#include "camera/VirtualCameraManager.h"

#include <array>

#include "camera/VirtualCameraHolder.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using CameraType = VirtualCameraManager::CameraType;

ENGINE_ENUM(CameraType, {{"Start", CameraType::Start},
                         {"Game", CameraType::Game},
                         {"MidGame", CameraType::MidGame},
                         {"EndGame", CameraType::EndGame}});
ENGINE_COMPONENT(VirtualCameraHolder, "VirtualCameraHolder") {
    t.Field("cameraType", &VirtualCameraHolder::cameraType);
}
ENGINE_COMPONENT(VirtualCameraManager, "VirtualCameraManager") {
    t.Field("startType", &VirtualCameraManager::startType)
        .Field("currentType", &VirtualCameraManager::currentType)
        .Method("ChangeType",
                static_cast<void (VirtualCameraManager::*)(const std::string&)>(&VirtualCameraManager::ChangeType));
}

namespace {
// The index is also the CameraType value, since NameOf and TryParse cast between them, so the
// order has to follow the enum.
constexpr std::array<const char*, 4> kNames{"Start", "Game", "MidGame", "EndGame"};
}

const char* VirtualCameraManager::NameOf(CameraType cameraType) {
    const auto index = static_cast<size_t>(cameraType);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

// The match is exact and case-sensitive; out is left untouched on failure.
bool VirtualCameraManager::TryParse(const std::string& text, CameraType& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (text == kNames[i]) {
            out = static_cast<CameraType>(i);
            return true;
        }
    return false;
}

void VirtualCameraManager::OnCreate() {
    Instance = this;
    virtualCameraHolders.clear();
    for (VirtualCameraHolder* holder : GetComponentsInChildren<VirtualCameraHolder>(true))
        virtualCameraHolders.emplace_back(holder);
}

void VirtualCameraManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void VirtualCameraManager::ChangeType(CameraType cameraType) {
    // switched_ lets the first call emit even when currentType already holds the requested type.
    // Later repeats emit nothing but still reapply the active states below.
    if (!switched_ || cameraType != currentType) engine::EventStream::Emit("camera", {{"view", NameOf(cameraType)}});
    switched_ = true;
    currentType = cameraType;
    // A type that no holder carries turns all of them off.
    for (const auto& ref : virtualCameraHolders)
        if (VirtualCameraHolder* holder = ref.get()) holder->gameObject().SetActive(holder->cameraType == cameraType);
}

void VirtualCameraManager::ChangeType(const std::string& text) {
    CameraType parsed;
    if (!TryParse(text, parsed)) {
        engine::Log::Warn("VirtualCameraManager: no camera type named '", text, "'");
        return;
    }
    ChangeType(parsed);
}
