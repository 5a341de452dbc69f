/*
 * Checks that a level scene's root objects hold the four managers a level needs, first on a bare
 * scene made by hand and then on each level scene in the shipped content.
 */
#include <gtest/gtest.h>

#include "feedback/SoundManager.h"
#include "framework/LevelSceneCheck.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace BaseAssets;

namespace {

TEST(LevelSceneCheck, NamesTheSceneAndEachMissingManager) {
    engine::Engine engine;
    engine::SceneObject* managers = engine::SceneObject::Create("Managers");
    // The manager sits on an inactive object and must still count as present, which leaves three
    // missing.
    managers->SetActive(false);
    managers->AddComponent<SoundManager>();
    engine::LogCapture log;
    EXPECT_EQ(CheckLevelSceneManagers("scenes/Bare.json", {managers}), 3);
    EXPECT_FALSE(log.Contains("no SoundManager"));
    for (const char* missing : {"ParticleManager", "LerpHandler", "DeltaScript"})
        EXPECT_TRUE(log.Contains(std::string("scenes/Bare.json: the level scene has no ") + missing)) << missing;
}

TEST(LevelSceneCheck, EveryShippedLevelSceneHasThemAll) {
    engine::Engine engine;
    ASSERT_TRUE(engine::MountContent(MUZZLE_CONTENT_DIR));
    ASSERT_GE(engine.buildScenes().size(), 2u);
    // Starts at 1 because scene 0 is not checked as a level.
    for (size_t i = 1; i < engine.buildScenes().size(); ++i) {
        const std::string& path = engine.buildScenes()[i];
        auto builder = engine.sceneLoader()->Begin(path);
        ASSERT_TRUE(builder) << path;
        // Step returns the progress, and the roots are taken only once it reaches 1.
        while (builder->Step(1 << 30) < 1.0f) {}
        const std::vector<engine::SceneObject*> roots = builder->TakeRoots();
        EXPECT_EQ(CheckLevelSceneManagers(path, roots), 0) << path;
        // TakeRoots hands the objects over, so they are freed here.
        for (engine::SceneObject* root : roots) delete root;
    }
    engine::Resources::Clear();
}

}  // namespace
