/*
 * Checks a particle system by stepping a real engine in fixed frames and then counting or reading
 * the live particles. Most tests build an Engine first, take a quiet system from MakeSystem, add
 * just the emission they need, call Play and step; particles are born during a step, so counts are
 * read after one. The content test builds its system from JSON instead and runs it twice to
 * compare the results. The renderer test skips drawing: it hands a camera and a recording queue
 * straight to Submit and inspects what was queued.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

// A sixteenth of a second is exact in binary, so frame times add up without rounding: frame 8
// lands on 0.5 exactly, and the counts below can name the very frame of a change.
constexpr double kDt = 0.0625;

// Emits nothing until the test adds a rate or a burst. The ten-second lifetime outlasts the
// longest count case (48 frames, 3 seconds), so a count falls only where a test shortens it, and
// the fixed seed makes random picks repeat.
ParticleSystem* MakeSystem(const std::string& name = "Effect") {
    auto* ps = SceneObject::Create(name)->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->looping = false;
    ps->duration = 1;
    ps->startLifetime = 10;
    ps->seed = 42;
    return ps;
}

TEST(ParticleSystem, BurstsAndRatesGiveTheirCountsOverTime) {
    struct Case {
        const char* what;
        std::function<void(ParticleSystem&)> setUp;
        std::vector<std::pair<int, int>> framesAndCounts;  // after that many frames, that many alive
    };
    const Case cases[] = {
        {"a burst at the start lives its lifetime",
         [](ParticleSystem& ps) {
             // Particles born in frame 1 do not age in that frame. They reach 8 * 0.0625 = 0.5
             // seconds in frame 9, which is why 30 are still alive after frame 8.
             ps.bursts = {{0, 30}};
             ps.startLifetime = 0.5f;
         },
         {{1, 30}, {8, 30}, {9, 0}}},
        {"a rate adds its share each frame and stops with a cycle that does not loop",
         [](ParticleSystem& ps) {
             // Each frame adds 20 * 0.0625 = 1.25 particles, so the fraction has to carry over: 4
             // frames give 5. The 2-second cycle ends at frame 32 with 40, and the count then
             // stays there.
             ps.rateOverTime = 20;
             ps.duration = 2;
         },
         {{4, 5}, {16, 20}, {32, 40}, {48, 40}}},
        {"repeated bursts in a looping cycle come back every cycle",
         [](ParticleSystem& ps) {
             // Bursts fall at 0.5 and 0.75 seconds of each 1-second cycle, which are frames 8 and
             // 12, then 24 and 28. The counts rise by 10 at each of them.
             ps.looping = true;
             ParticleBurst b;
             b.time = 0.5f;
             b.count = 10;
             b.cycles = 2;
             b.interval = 0.25f;
             ps.bursts = {b};
         },
         {{7, 0}, {8, 10}, {11, 10}, {12, 20}, {23, 20}, {24, 30}, {28, 40}}},
        {"the pool never grows past maxParticles",
         [](ParticleSystem& ps) {
             // One frame asks for 1000 * 0.0625 = 62.5 particles, so the cap of 50 already bites
             // in the first frame.
             ps.rateOverTime = 1000;
             ps.maxParticles = 50;
         },
         {{1, 50}, {10, 50}}},
        {"a start delay holds the first burst back",
         [](ParticleSystem& ps) {
             ps.startDelay = 0.5f;
             ps.bursts = {{0, 5}};
         },
         {{7, 0}, {8, 5}}},
        {"a random burst count stays within its range",
         [](ParticleSystem& ps) {
             ps.bursts = {{0, {3, 6}}};
         },
         {}},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case keeps the particles and clock of one case out of the next.
        Engine engine;
        ParticleSystem* ps = MakeSystem();
        c.setUp(*ps);
        ps->Play();
        int frame = 0;
        for (auto [frames, count] : c.framesAndCounts) {
            // Frame numbers in a case count from Play, so only the difference is stepped. They
            // must be listed in rising order.
            engine.StepFrames(frames - frame, kDt);
            frame = frames;
            EXPECT_EQ(ps->particleCount(), count) << c.what << ", after " << frames << " frames";
        }
        // An empty list marks the random burst, which has no single right count, only the bounds 3
        // and 6.
        if (c.framesAndCounts.empty()) {
            engine.Step(kDt);
            EXPECT_GE(ps->particleCount(), 3) << c.what;
            EXPECT_LE(ps->particleCount(), 6) << c.what;
        }
    }
}

TEST(ParticleSystem, PlayRestartsTheCycleStopEndsEmissionAndClearEmptiesThePool) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->bursts = {{0, 10}};
    ps->startLifetime = 1;
    ps->Play();
    engine.StepFrames(4, kDt);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Play();  // again while playing: a new cycle, the live particles go on
    engine.Step(kDt);
    EXPECT_EQ(ps->particleCount(), 20);
    // The clock shows one frame, not five: Play set it back, though the first ten particles lived
    // on.
    EXPECT_FLOAT_EQ(ps->time(), 0.0625f);

    // Without the Stop, this rate would add 6.25 particles a frame, so an unchanged count of 20
    // proves that emission has ended.
    ps->rateOverTime = 100;
    ps->Stop();
    engine.StepFrames(4, kDt);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());  // until its particles have died
    EXPECT_EQ(ps->particleCount(), 20);
    // The second burst was born in frame 5 and lives 16 frames, until frame 21. This step ends at
    // frame 25, when both bursts are gone.
    engine.StepFrames(16, kDt);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    engine.Step(kDt);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsEmitting());
    // Clearing as well leaves no particles to wait for, so the system stops playing at once,
    // without another step.
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsPlaying());

    // Children play and stop with their parent.
    ParticleSystem* child = SceneObject::Create("Sparks", &ps->transform())->AddComponent<ParticleSystem>();
    child->rateOverTime = 0;
    child->bursts = {{0, 4}};
    // Both this and the Stop keep the child from starting by itself, so its four particles can
    // only come from the parent's Play.
    child->playOnAwake = false;
    child->Stop();
    ps->Play();
    engine.Step(kDt);
    EXPECT_EQ(child->particleCount(), 4);
    ps->Clear();
    EXPECT_EQ(child->particleCount(), 0);
}

TEST(ParticleSystem, ParticlesFlyUnderGravityAndChangeOverTheirLife) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->shape = ParticleShape::Cone;
    // With no radius and no angle the cone shrinks to a single ray, so the birth position and
    // direction are exact despite the random shape.
    ps->radius = 0;
    ps->angle = 0;  // straight along +z
    ps->startSpeed = 2;
    ps->gravityModifier = 1;
    ps->simulationSpace = ParticleSpace::World;
    ps->startLifetime = 2;
    ps->startSize = 0.5f;
    ps->startColor = Color(1, 0.5f, 0, 1);
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    ps->bursts = {{0, 1}};
    ps->transform().SetPosition({0, 5, 0});
    ps->Play();
    engine.Step(kDt);  // born where the system stands
    ASSERT_EQ(ps->particleCount(), 1);
    // Compared exactly, since a particle is not moved in the frame it is born. The flight
    // therefore starts with the next step.
    EXPECT_EQ(ps->particles()[0].position, glm::vec3(0, 5, 0));
    const int n = 16;  // one second of flight
    engine.StepFrames(n, kDt);
    const Particle& p = ps->particles()[0];
    const float g = 9.81f, dt = static_cast<float>(kDt);
    EXPECT_NEAR(p.position.z, 2.0f, 1e-4);
    // After k steps the fall speed is g * dt * k, so the drops sum to g * dt * dt * (1 + 2 + ... +
    // 16), or 136 terms. That gives about 5.21 rather than the 4.905 of the smooth formula, so y
    // ends near -0.21.
    EXPECT_NEAR(p.position.y, 5 - g * dt * dt * n * (n + 1) / 2, 1e-3);  // velocity first, then position
    // One of the two seconds of life has passed, so alpha has faded from 1 to 0.5 and the size is
    // 0.5 * 0.5 = 0.25, while green keeps its start value.
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-4);
    EXPECT_NEAR(p.size, 0.25f, 1e-4);

    // The world-space particle stays put when the system moves; a local one moves with it.
    ParticleSystem* local = MakeSystem("Local");
    local->startSpeed = 0;
    local->radius = 0;
    local->bursts = {{0, 1}};
    local->Play();
    engine.Step(kDt);
    ps->transform().SetPosition({3, 0, 0});
    local->transform().SetPosition({3, 0, 0});
    const glm::vec3 worldBefore = ps->particles()[0].position;
    engine.Step(kDt);
    // Only x is compared, because the particle goes on flying along z and falling along y during
    // this step.
    EXPECT_NEAR(ps->particles()[0].position.x, worldBefore.x, 1e-5);
    const glm::vec3 localInWorld = glm::vec3(local->SimulationToWorld() * glm::vec4(local->particles()[0].position, 1));
    EXPECT_NEAR(localInWorld.x, 3, 1e-5);
}

TEST(ParticleSystem, ShapesPlaceAndAimParticles) {
    Engine engine;
    ParticleSystem* sphere = MakeSystem("Sphere");
    sphere->shape = ParticleShape::Sphere;
    sphere->radius = 2;
    // Positions can be checked against the bare shape because the single step below gives birth to
    // the particles without moving them.
    sphere->radiusThickness = 0;  // on the surface
    sphere->startSpeed = 1;
    sphere->bursts = {{0, 200}};
    ParticleSystem* cone = MakeSystem("Cone");
    cone->shape = ParticleShape::Cone;
    cone->radius = 0.5f;
    cone->angle = 30;
    cone->startSpeed = 1;
    cone->bursts = {{0, 200}};
    ParticleSystem* half = MakeSystem("Hemisphere");
    half->shape = ParticleShape::Hemisphere;
    half->startSpeed = 1;
    half->bursts = {{0, 200}};
    for (ParticleSystem* ps : {sphere, cone, half}) ps->Play();
    engine.Step(kDt);
    glm::vec3 mean(0);
    for (const Particle& p : sphere->particles()) {
        EXPECT_NEAR(glm::length(p.position), 2, 1e-4);
        EXPECT_GT(glm::dot(glm::normalize(p.position), p.velocity), 0.999f);  // outwards
        mean += p.position;
    }
    // 200 random directions of length 2 average to about 2 / sqrt(200) = 0.14, so 0.4 leaves room
    // for chance but still catches a lopsided spread.
    EXPECT_LT(glm::length(mean / 200.f), 0.4f);  // spread all round
    for (const Particle& p : cone->particles()) {
        EXPECT_NEAR(p.position.z, 0, 1e-6);
        EXPECT_LE(glm::length(glm::vec2(p.position)), 0.5f + 1e-5);
        // The speed is 1, so the z part of the velocity is the cosine of the angle to the axis: at
        // least cos 30 = 0.866.
        EXPECT_GE(p.velocity.z, std::cos(glm::radians(30.f)) - 1e-4);  // inside the cone
    }
    for (const Particle& p : half->particles()) EXPECT_GE(p.velocity.z, 0);
}

TEST(ParticleSystem, ContentSetsRangesAndTheSameSeedGivesTheSameParticles) {
    // A pair of numbers is read as a range and a single number as a fixed value. Nothing below
    // calls Play: the system starts by itself once its object is in the world.
    const char* text = R"({"name": "Hit", "components": [{"type": "ParticleSystem", "looping": false, "duration": 0.5,
        "startLifetime": [0.3, 0.6], "startSpeed": [2, 4], "startSize": 0.2, "rateOverTime": 0, "seed": 7,
        "shape": "Sphere", "radius": 0.1, "bursts": [{"time": 0, "count": [8, 12]}],
        "colorOverLifetime": {"alphas": [[0, 1], [1, 0]]}, "sizeOverLifetime": {"keys": [[0, 1], [1, 0.2]]}}]})";
    std::vector<std::vector<Particle>> runs;
    for (int run = 0; run < 2; ++run) {
        Engine engine;
        ReadContext ctx;
        ctx.file = "inline";
        SceneObject* o = ReadObject(json::parse(text), ctx);
        ASSERT_EQ(ctx.errors, 0);
        Engine::Get().AttachToWorld(*o, nullptr);
        auto* ps = o->GetComponent<ParticleSystem>();
        ASSERT_TRUE(ps);
        EXPECT_FLOAT_EQ(ps->startLifetime.min, 0.3f);
        EXPECT_FLOAT_EQ(ps->startSize.max, 0.2f);
        // Three frames are 0.1875 seconds, shorter than the least lifetime of 0.3, so no particle
        // of the burst has died when they are counted.
        engine.StepFrames(3, kDt);
        EXPECT_GE(ps->particleCount(), 8);
        EXPECT_LE(ps->particleCount(), 12);
        for (const Particle& p : ps->particles()) {
            EXPECT_GE(p.lifetime, 0.3f);
            EXPECT_LE(p.lifetime, 0.6f);
        }
        // Kept beyond the engine of this run, which ends with the loop body.
        runs.push_back(ps->particles());
    }
    // Must hold before the loop below, which indexes both runs with the size of the first.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) EXPECT_EQ(runs[0][i].position, runs[1][i].position);
}

// Keeps what a renderer hands to the render system.
class Recorded : public DrawQueue {
public:
    // Mesh and material are kept by address, so that the test can tell whether particles share
    // them; they must outlive the queue's use. The matrix and colour are copied.
    struct Copy {
        const Mesh* mesh;
        const Material* material;
        glm::mat4 world;
        Color color;
    };
    std::vector<Copy> copies;
    void Add(const Mesh& mesh, int, const Material& material, const glm::mat4& world, const Color& color) override {
        copies.push_back({&mesh, &material, world, color});
    }
};

TEST(ParticleSystemRenderer, EachParticleIsAQuadFacingTheCameraTintedByItsColour) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    auto* renderer = ps->GetComponent<ParticleSystemRenderer>();
    ASSERT_TRUE(renderer);  // added with the system
    ps->startSpeed = 0;
    ps->startSize = 0.5f;
    ps->startRotation = 90;
    ps->startColor = Color(1, 0.5f, 0.25f, 0.8f);
    ps->bursts = {{0, 3}};
    ps->transform().SetPosition({1, 2, 3});
    ps->Play();
    engine.Step(kDt);

    SceneObject* eye = SceneObject::Create("Eye");
    auto* camera = eye->AddComponent<Camera>();
    eye->transform().SetPosition({1, 2, -10});  // looking along +z
    Recorded queue;
    renderer->Submit(*camera, queue);
    ASSERT_EQ(queue.copies.size(), 3u);
    const Material* material = queue.copies[0].material;
    EXPECT_EQ(material, ParticleSystemRenderer::DefaultMaterial());
    EXPECT_TRUE(material->transparent);
    for (const auto& c : queue.copies) {
        EXPECT_EQ(c.mesh, queue.copies[0].mesh);  // one shared quad: instances of one batch
        EXPECT_EQ(c.material, material);
        EXPECT_NEAR(glm::length(glm::vec3(c.world[0])), 0.5f, 1e-5);
        // Column 0 is the quad's right edge scaled by the size, column 1 its up edge. A turn of 90
        // degrees takes right (0.5, 0, 0) to (0, 0.5, 0) and up to (-0.5, 0, 0).
        EXPECT_NEAR(c.world[0].y, 0.5f, 1e-5);  // turned a quarter: its right edge points up
        EXPECT_NEAR(c.world[1].x, -0.5f, 1e-5);
        EXPECT_NEAR(glm::dot(glm::vec3(c.world[2]), glm::vec3(0, 0, 1)), 1, 1e-5);              // facing the camera
        EXPECT_NEAR(glm::distance(glm::vec3(c.world[3]), glm::vec3(1, 2, 3)), 0, 1.0f + 1e-4);  // on the cone's disc
        EXPECT_FLOAT_EQ(c.color.g, 0.5f);
        EXPECT_FLOAT_EQ(c.color.a, 0.8f);
    }
}

}  // namespace
