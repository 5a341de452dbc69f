#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

namespace coretest {

constexpr double kFrame = 1.0 / 60.0;

// An ordered record of what happened, written as "who:what".
class Journal {
public:
    void Add(const std::string& line) { lines_.push_back(line); }
    // The lines since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// A component that writes every hook to a journal; optional actions run inside the frame hooks.
class Recorder : public engine::Component {
public:
    Recorder(std::string id, Journal& journal) : id_(std::move(id)), journal_(&journal) {}

    std::function<void()> onUpdate, onFixedUpdate, onLateUpdate;

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnFixedUpdate() override {
        Note("Fixed");
        if (onFixedUpdate) onFixedUpdate();
    }
    void OnLateUpdate() override {
        Note("Late");
        if (onLateUpdate) onLateUpdate();
    }
    void OnDestroy() override { Note("Destroy"); }

private:
    void Note(const char* hook) { journal_->Add(id_ + ":" + hook); }
    std::string id_;
    Journal* journal_;
};

// A recorder made disabled, so that even its first activation does not enable it.
inline Recorder* AddDisabledRecorder(engine::SceneObject& object, std::string id, Journal& journal) {
    auto recorder = std::make_unique<Recorder>(std::move(id), journal);
    recorder->SetEnabled(false);
    return static_cast<Recorder*>(object.AddComponent(std::move(recorder)));
}

// A component that overrides no hook at all.
class Idle : public engine::Component {};

}  // namespace coretest
