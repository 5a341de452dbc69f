/*
 * Checks that a subsystem first requested in the middle of a frame still takes part in the later
 * phases of that frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {

struct Late : engine::Subsystem {
    int updates = 0;
    void OnAnimate() override { ++updates; }
};

// Makes more subsystems from inside a phase, as the interface does when its first canvas appears.
struct Spawner : engine::Subsystem {
    void OnInput() override {
        engine::Engine::Get().System<Late>();
        for (int i = 0; i < 8; ++i) MakeFiller(i);
    }
    template <int N> struct Filler : engine::Subsystem {};
    // A template argument must be a constant, so the switch turns the loop index into eight
    // distinct types, each its own subsystem.
    static void MakeFiller(int i) {
        switch (i) {
            case 0: engine::Engine::Get().System<Filler<0>>(); break;
            case 1: engine::Engine::Get().System<Filler<1>>(); break;
            case 2: engine::Engine::Get().System<Filler<2>>(); break;
            case 3: engine::Engine::Get().System<Filler<3>>(); break;
            case 4: engine::Engine::Get().System<Filler<4>>(); break;
            case 5: engine::Engine::Get().System<Filler<5>>(); break;
            case 6: engine::Engine::Get().System<Filler<6>>(); break;
            default: engine::Engine::Get().System<Filler<7>>(); break;
        }
    }
};

TEST(Subsystems, MadeDuringAPhaseJoinTheRestOfTheFrame) {
    engine::Engine engine;
    engine.System<Spawner>();
    engine.Step(1.0 / 60);
    // Only one step ran, so 1 means Late animated in the frame that made it; joining a frame later
    // would give 0.
    EXPECT_EQ(engine.System<Late>().updates, 1);
}

}  // namespace
