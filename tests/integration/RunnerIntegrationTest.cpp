// The runner and the camera on the real content: play, the ramp-up, steering by drags, the views, the
// framing of the road on phones from 9:16 to 9:21.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/VirtualCameraHolder.h"
#include "camera/VirtualCameraManager.h"
#include "framework/BA.h"
#include "framework/GameManager.h"
#include "framework/PanelManager.h"
#include "integration/GameSession.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Screen.h"
#include "runner/PlayerManager.h"
#include "runner/SlideMovement.h"

using namespace BaseAssets;
using CameraType = VirtualCameraManager::CameraType;

namespace {

// The level scene on a phone screen of the given size.
class Game : public integration::GameSession {
public:
    explicit Game(int width = 720, int height = 1280) : GameSession({.screenWidth = width, .screenHeight = height}) {}

    bool InMenu() { return GameSession::InMenu() && PlayerManager::Instance; }
    void Play() { ASSERT_TRUE(Tap("Menu/Play Button")); }

    SlideMovement& Runner() const { return *PlayerManager::Instance->SlideMovement(); }
    glm::vec3 RunnerPosition() const { return PlayerManager::Instance->transform().position(); }
    static CameraType LiveView() {
        engine::VirtualCamera* live = engine::CameraBrain::FindLive();
        auto* holder = live ? live->GetComponent<VirtualCameraHolder>() : nullptr;
        return holder ? holder->cameraType : static_cast<CameraType>(-1);
    }
};

}  // namespace

TEST(RunnerIntegration, PlayRampsTheRunnerUpSwitchesTheViewAndDragsSteerWithinTheRoad) {
    Game game;
    ASSERT_TRUE(game.InMenu());
    const glm::vec3 start = game.RunnerPosition();
    game.Run(30);
    EXPECT_EQ(game.RunnerPosition(), start) << "the runner waits in the menu";
    EXPECT_EQ(Game::LiveView(), CameraType::Start);

    game.Play();
    ASSERT_EQ(BA::gameStatus, BA::GameStatus::Playing);
    EXPECT_TRUE(game.Emitted(R"("event":"run_start")"));
    EXPECT_TRUE(game.Emitted(R"("event":"camera","view":"Game")"));
    EXPECT_EQ(Game::LiveView(), CameraType::Game);

    // The ramp: each frame a little further than the one before, until the full speed.
    std::vector<float> steps;
    for (int i = 0; i < 90; ++i) {
        const float before = game.RunnerPosition().z;
        game.Run(1);
        steps.push_back(game.RunnerPosition().z - before);
    }
    EXPECT_LT(steps.front(), steps.back() / 4);
    for (size_t i = 1; i < steps.size(); ++i) ASSERT_GE(steps[i], steps[i - 1] - 1e-5f) << "frame " << i;
    // The start-up factor is not clamped: it ends within one frame's growth above 1.
    const float full = game.Runner().forwardSpeed / 60;
    EXPECT_GE(steps.back(), full - 1e-5f);
    EXPECT_LE(steps.back(), full * (1 + game.Runner().acceleration / 60) + 1e-5f);
    EXPECT_EQ(steps.back(), steps[steps.size() - 2]) << "and then stays";

    // Hard drags both ways: the runner ends exactly on each side limit, and the visual leans into the drag.
    const glm::vec2 limits = game.Runner().sideLimits;
    const engine::Transform* visual = PlayerManager::Instance->transform().Find("Visual");
    ASSERT_TRUE(visual);
    auto roll = [&] { return (visual->localRotation() * engine::kRight).y; };
    game.finger().Drag(game.Now() + 1, {60, 500}, {700, 520}, 20);
    game.Run(10);
    EXPECT_LT(roll(), -0.05f) << "dragging right rolls the head toward +x";
    game.Run(12);
    EXPECT_EQ(game.RunnerPosition().x, limits.y);
    game.finger().Drag(game.Now() + 1, {700, 500}, {10, 480}, 20).Drag(game.Now() + 24, {700, 500}, {10, 480}, 20);
    game.Run(12);
    EXPECT_GT(roll(), 0.05f);
    game.Run(35);
    EXPECT_EQ(game.RunnerPosition().x, limits.x);
    EXPECT_LT(limits.x, 0);
    EXPECT_GT(limits.y, 0);

    // The end-game view, then the finish: the runner stops where it is.
    VirtualCameraManager::Instance->ChangeType(CameraType::EndGame);
    game.Run(60);
    EXPECT_EQ(Game::LiveView(), CameraType::EndGame);
    EXPECT_TRUE(game.Emitted(R"("view":"EndGame")"));
    GameManager::Instance->Win();
    game.Run(1);
    const glm::vec3 stopped = game.RunnerPosition();
    game.Run(30);
    EXPECT_EQ(game.RunnerPosition(), stopped);
    EXPECT_FALSE(game.Runner().forward);
}

TEST(RunnerIntegration, TheGameViewKeepsTheRoadAheadInViewOnEveryPhone) {
    struct Phone {
        const char* name;
        int width, height;
    };
    for (const Phone& phone : {Phone{"9:16", 1080, 1920}, Phone{"9:19.5", 1080, 2340}, Phone{"9:21", 1080, 2520}}) {
        Game game(phone.width, phone.height);
        ASSERT_TRUE(game.InMenu()) << phone.name;
        game.Play();
        game.Run(150);
        engine::Camera* camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        const glm::vec3 runner = game.RunnerPosition();
        const float edge = game.Runner().sideLimits.y + 0.6f;  // the road's edge, beyond the runner's reach
        for (float ahead : {4.0f, 12.0f, 24.0f})
            for (float side : {-edge, edge}) {
                const glm::vec3 p = camera->WorldToViewportPoint({side, 0, runner.z + ahead});
                EXPECT_GT(p.x, 0.0f) << phone.name << " " << ahead << " " << side;
                EXPECT_LT(p.x, 1.0f) << phone.name << " " << ahead << " " << side;
                EXPECT_GT(p.y, 0.0f) << phone.name;
                EXPECT_LT(p.y, 1.0f) << phone.name;
            }
        const glm::vec3 body = camera->WorldToViewportPoint(runner + glm::vec3(0, 1, 0));
        EXPECT_GT(body.y, 0.1f) << phone.name << ": the runner is on screen, clear of the bottom edge";
        EXPECT_LT(body.y, 0.6f) << phone.name << ": with the road ahead above it";
    }
}
