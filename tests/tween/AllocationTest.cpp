/*
 * Proves that tweens run from a pool without touching the heap once the pool has grown to its
 * working size. A warm-up fills it, then the same frames run again with the allocation counter on.
 */
#include "TweenFixture.h"

#include "AllocationCounter.h"

using namespace engine;

TEST_F(TweenTest, SteadyPlayAllocatesNothing) {
    // Each frame a short move, punch, jump and path start while earlier ones finish, as in a busy level.
    std::vector<SceneObject*> targets;
    for (int i = 0; i < 16; ++i) targets.push_back(SceneObject::Create("t"));
    const std::vector<glm::vec3> points{{1, 0, 1}, {2, 0, 0}};
    int completions = 0;
    auto frame = [&](int i) {
        Transform& t = targets[i % targets.size()]->transform();
        Tween::Move(t, {1, 2, 3}, 0.2f).SetEase(Ease::InCubic).OnComplete([&completions] { ++completions; });
        Tween::PunchScale(t, glm::vec3(0.3f), 0.25f, 2, 1);
        Tween::Jump(t, {0, 0, -1}, 2, 1, 0.3f);
        Tween::Path(t, points, 0.25f);
        Tween::NewSequence().Append(Tween::LocalMoveX(t, 1, 0.1f)).AppendInterval(0.1f);
        engine.Step(kFrame);
    };
    for (int i = 0; i < 120; ++i) frame(i);  // fills the pool
    const size_t pool = Engine::Get().System<TweenSystem>().PoolSize();
    // Counting covers the frames alone. The pool size is read before it starts and the checks run
    // after it stops, as they may allocate themselves.
    allocationCounting = true;
    allocationCount = 0;
    for (int i = 0; i < 240; ++i) frame(i);
    allocationCounting = false;
    EXPECT_EQ(allocationCount, 0);
    EXPECT_EQ(Engine::Get().System<TweenSystem>().PoolSize(), pool);
    // Shows that the moves really ran to their end, so the zero above does not come from idle
    // tweens.
    EXPECT_GT(completions, 300);
}
