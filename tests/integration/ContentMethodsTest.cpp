// Content may call any registered method at any moment, also on a component that has not been created or
// started yet (an inactive panel, a control pressed in the frame its object appeared).
#include <filesystem>

#include <gtest/gtest.h>

#include "framework/BA.h"
#include "framework/Defines.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

class ContentMethods : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("muzzle-methods-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        BaseAssets::Defines::SetDataDirectory(dir_);
        BaseAssets::BA::ResetAll();
        BaseAssets::BA::LoadSettingsData();
    }
    void TearDown() override {
        BaseAssets::BA::ResetAll();
        BaseAssets::Defines::SetDataDirectory({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// With the parameter false the object has never been active (nothing created); true: created, not started.
TEST_P(ContentMethods, NoneCrashesBeforeTheComponentStarted) {
    const bool active = GetParam();
    engine::Engine engine;
    engine::LogCapture quiet;  // missing managers and scenes are reported, which is fine here
    int calls = 0;
    for (const engine::TypeInfo* type : engine::Registry::All()) {
        if (type->kind != engine::TypeKind::Component || !type->makeComponent) continue;
        for (const engine::MethodInfo& method : type->methods) {
            SCOPED_TRACE(type->name + "." + method.name);
            engine::SceneObject* object = engine::SceneObject::Create(type->name);
            object->SetActive(active);
            engine::Component* component = object->AddComponent(type->makeComponent());
            method.call(type->fromObject(component), {});
            engine::SceneObject::Destroy(object);
            engine.Step(1.0 / 60);
            ++calls;
        }
    }
    EXPECT_GT(calls, 20);
}

INSTANTIATE_TEST_SUITE_P(Components, ContentMethods, ::testing::Bool());

}  // namespace
