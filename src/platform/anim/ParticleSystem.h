#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Random.h"
#include "platform/core/Subsystem.h"

namespace engine {

// A value picked for each particle between min and max. Content writes a number or [min, max].
struct ParticleRange {
    float min = 0, max = 0;
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(Rng& rng) const { return min == max ? min : rng.Range(min, max); }
};

// `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
    float time = 0;
    ParticleRange count{30};
    int cycles = 1;
    float interval = 0.01f;
};

// Where particles are born and which way they fly, in the system's own space. Cone and hemisphere
// open along +z (the system's forward); turn the object to aim them.
enum class ParticleShape { Point, Sphere, Hemisphere, Cone };
enum class ParticleSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    glm::vec3 position{0};  // in the simulation space
    glm::vec3 velocity{0};
    float age = 0, lifetime = 1;
    float startSize = 1, size = 1;
    float rotation = 0;  // degrees about the view axis
    Color startColor, color;
    int sizeSegment = 0;  // where on sizeOverLifetime the particle last was
};

// Emits and moves particles: bursts and a rate over the system's cycle of `duration` seconds, start
// values picked per particle, gravity, and colour and size over each particle's life. Particles live
// in a pool of `maxParticles` made once; the simulation runs with or without a renderer, which draws
// them as camera-facing quads.
class ParticleSystem : public Component {
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;  // plays whenever it is enabled
    float startDelay = 0;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    ParticleRange startRotation{0};
    Color startColor = Color::White();
    Color startColor2 = Color::White();  // with randomColor, each particle takes a colour between the two
    bool randomColor = false;
    float gravityModifier = 0;  // times 9.81 downwards
    float drag = 0;             // share of speed lost per second
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    uint32_t seed = 0;  // 0: drawn from the game's random numbers when created

    ParticleRange rateOverTime{10};  // particles per second
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;           // cone half-angle, degrees
    float radiusThickness = 1;  // 1: born anywhere inside; 0: only on the surface / rim

    Gradient colorOverLifetime;       // no keys: the start colour throughout
    AnimationCurve sizeOverLifetime;  // factor on the start size; no keys: 1

    // Starts a new cycle from the beginning (already playing or not); live particles go on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Starts its random numbers again from `value`: for a pooled copy made before its numbers were drawn.
    void Reseed(uint32_t value) {
        rng_.Seed(value);
        seeded_ = true;
    }
    // For calls bound in content (children included).
    void PlayFromContent() { Play(); }
    void StopFromContent() { Stop(); }
    void ClearFromContent() { Clear(); }
    // Playing from Play until it was stopped, or its one cycle is over and its particles have died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // From the simulation space to the world.
    glm::mat4 SimulationToWorld() const;

    // One simulation step; the frame loop calls it in the animation phase.
    void Simulate(float deltaTime);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    void EmitBetween(double from, double to, bool takeFrom);
    void Spawn(int count);
    void Age(float dt);
    void Reserve();

    std::vector<Particle> particles_;
    Rng rng_;
    float time_ = 0;
    float delayLeft_ = 0;
    double rateCarry_ = 0;
    bool playing_ = false, emitting_ = false, fresh_ = false, seeded_ = false;
    glm::mat4 emitMatrix_{1};
    glm::quat emitRotation_{1, 0, 0, 0};
};

// Steps every enabled particle system once per frame, in the animation phase.
class ParticleSimulation : public Subsystem {
public:
    static ParticleSimulation& Get();
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void OnAnimate() override;
    const std::vector<ParticleSystem*>& systems() const { return systems_; }
    int LiveParticles() const;
    // Seconds spent simulating in the last frame (for the benchmarks and diagnostics).
    double lastStepSeconds() const { return lastStepSeconds_; }

private:
    std::vector<ParticleSystem*> systems_;
    bool iterating_ = false, holes_ = false;
    double lastStepSeconds_ = 0;
};

template <> struct Codec<ParticleRange> : PlainCopy<ParticleRange> {
    static void Read(const json& j, ParticleRange& v, ReadContext& ctx);
    static void Write(const ParticleRange& v, json& j, WriteContext& ctx);
};

}  // namespace engine
