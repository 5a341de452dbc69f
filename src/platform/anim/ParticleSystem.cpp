/*
 * Simulates particles on the CPU: enabled systems register with ParticleSimulation, which steps
 * them once per OnAnimate with scaled or unscaled time. A step first ages, moves and removes the
 * living particles, then works out what the elapsed part of the emission cycle owes by rate and
 * bursts, and spawns it. `emitting_` says that the cycle runs, while `playing_` also covers the
 * time in which the last particles die out. Spawn reads the pose stored in `emitMatrix_` and
 * `emitRotation_`, so callers must refresh both first.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

ENGINE_ENUM(ParticleShape, {{"Point", ParticleShape::Point},
                            {"Sphere", ParticleShape::Sphere},
                            {"Hemisphere", ParticleShape::Hemisphere},
                            {"Cone", ParticleShape::Cone}});
ENGINE_ENUM(ParticleSpace, {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
ENGINE_RECORD(ParticleBurst, "ParticleBurst") {
    t.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
}
ENGINE_COMPONENT(ParticleSystem, "ParticleSystem") {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("startColor2", &ParticleSystem::startColor2)
        .Field("randomColor", &ParticleSystem::randomColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("drag", &ParticleSystem::drag)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("seed", &ParticleSystem::seed)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("radiusThickness", &ParticleSystem::radiusThickness)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Method("Play", &ParticleSystem::PlayFromContent)
        .Method("Stop", &ParticleSystem::StopFromContent)
        .Method("Clear", &ParticleSystem::ClearFromContent)
        .Method("Emit", &ParticleSystem::Emit);
}

namespace {
constexpr float kGravity = 9.81f;
// Bounds the catch-up loop in Simulate. With the shortest cycle of 0.01 s, a step of 1 s emits for
// about 0.64 s and the rest of the step is dropped.
constexpr int kMaxCyclesPerStep = 64;
}  // namespace

void ParticleSystem::OnCreate() {
    if (!GetComponent<Renderer>()) gameObject().AddComponent<ParticleSystemRenderer>();
    Reserve();
    // A seed of 0 draws one from the shared generator; any other value gives a repeatable
    // sequence. Restart does not reseed, so a second Play continues the sequence instead of
    // repeating it.
    if (!seeded_) {
        rng_.Seed(seed ? seed : Random::rng().NextU32());
        seeded_ = true;
    }
}

// `playOnAwake` takes effect each time the component is enabled, not just the first time.
void ParticleSystem::OnEnable() {
    ParticleSimulation::Get().Add(this);
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    // The engine or the subsystem may not exist at this point; then there is no list to leave.
    if (Engine::Exists())
        if (auto* sim = Engine::Get().FindSystem<ParticleSimulation>()) sim->Remove(this);
}

// A negative limit has to become 0 before the cast to size_t, which would otherwise turn it into a
// huge number; Spawn makes the same cast. Capacity grows but is not given back when the limit is
// lowered.
void ParticleSystem::Reserve() {
    if (maxParticles < 0) maxParticles = 0;
    if (particles_.capacity() < static_cast<size_t>(maxParticles))
        particles_.reserve(static_cast<size_t>(maxParticles));
}

// Rewinds the clock but keeps living particles. Nothing is spawned here: emission begins in the
// next Simulate, where `fresh_` lets bursts at time 0 fire.
void ParticleSystem::Restart() {
    Reserve();
    time_ = 0;
    rateCarry_ = 0;
    delayLeft_ = startDelay;
    playing_ = emitting_ = fresh_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) return Restart();
    gameObject().ForEachComponentInChildren<ParticleSystem>(false, [](ParticleSystem& ps) { ps.Restart(); });
}

// Without clearing, the remaining particles live out their time and `playing_` stays true until
// Simulate finds none left. With clearing, or with no particles, it drops at once.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    auto stop = [behavior](ParticleSystem& ps) {
        ps.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        if (ps.particles_.empty()) ps.playing_ = false;
    };
    if (!withChildren) return stop(*this);
    gameObject().ForEachComponentInChildren<ParticleSystem>(true, stop);
}

// Leaves the clock and emission alone, so a system that is emitting fills up again.
void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    gameObject().ForEachComponentInChildren<ParticleSystem>(true, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// World-space particles are stored in world coordinates already; local ones follow the object
// through its matrix.
glm::mat4 ParticleSystem::SimulationToWorld() const {
    return simulationSpace == ParticleSpace::World ? glm::mat4(1) : transform().WorldMatrix();
}

// Works on a stopped system too, and does not start its cycle. The pose is taken here because
// Simulate refreshes it only while emitting.
void ParticleSystem::Emit(int count) {
    Reserve();
    emitMatrix_ = transform().WorldMatrix();
    emitRotation_ = transform().rotation();
    Spawn(count);
    if (count > 0) playing_ = true;
}

// Stops quietly once `maxParticles` are alive. The order of the random draws is part of the
// result: changing it alters the look of systems with a fixed seed.
void ParticleSystem::Spawn(int count) {
    const bool world = simulationSpace == ParticleSpace::World;
    const float thickness = std::clamp(radiusThickness, 0.f, 1.f);
    for (int n = 0; n < count && particles_.size() < static_cast<size_t>(maxParticles); ++n) {
        glm::vec3 pos(0), dir(0, 0, 1);
        switch (shape) {
            case ParticleShape::Point: dir = rng_.OnUnitSphere(); break;
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere: {
                dir = rng_.OnUnitSphere();
                if (shape == ParticleShape::Hemisphere) dir.z = std::fabs(dir.z);
                const float inner = 1 - thickness;
                // The cube root spreads particles evenly through the volume of the shell. With
                // thickness 1, a draw of 0.125 gives half the radius, which encloses an eighth of
                // the sphere; thickness 0 puts them all on the surface.
                const float r = radius * std::cbrt(inner * inner * inner + (1 - inner * inner * inner) * rng_.Value());
                pos = dir * r;
                break;
            }
            case ParticleShape::Cone: {
                const float phi = rng_.Value() * 6.2831853f;
                const float inner = 1 - thickness;
                const float u = std::sqrt(inner * inner + (1 - inner * inner) * rng_.Value());  // even over the disc
                // The tilt grows with the distance from the axis: at angle 30, a particle halfway
                // out leaves at 15 degrees and one at the centre goes straight along Z.
                const float theta = glm::radians(std::clamp(angle, 0.f, 90.f)) * u;
                pos = glm::vec3(std::cos(phi), std::sin(phi), 0) * (radius * u);
                dir = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
                break;
            }
        }
        Particle p;
        // The position takes the full matrix, the direction just the rotation, so the object's
        // scale does not change the start speed.
        if (world) {
            pos = glm::vec3(emitMatrix_ * glm::vec4(pos, 1));
            dir = emitRotation_ * dir;
        }
        p.position = pos;
        p.velocity = dir * startSpeed.Pick(rng_);
        p.lifetime = std::max(startLifetime.Pick(rng_), 1e-4f);
        p.startSize = startSize.Pick(rng_);
        p.rotation = startRotation.Pick(rng_);
        p.startColor = randomColor ? Color::Lerp(startColor, startColor2, rng_.Value()) : startColor;
        // New particles are not aged in the step that spawns them, so their first colour and size
        // must be set here. A gradient without keys means no tint.
        const Color tint = colorOverLifetime.colorKeys.empty() && colorOverLifetime.alphaKeys.empty()
                               ? Color::White()
                               : colorOverLifetime.Evaluate(0);
        p.color = {p.startColor.r * tint.r, p.startColor.g * tint.g, p.startColor.b * tint.b, p.startColor.a * tint.a};
        p.size = p.startSize * (sizeOverLifetime.length() ? sizeOverLifetime.Evaluate(0) : 1);
        particles_.push_back(p);
    }
}

void ParticleSystem::Age(float dt) {
    if (particles_.empty()) return;
    glm::vec3 gravity(0, -kGravity * gravityModifier, 0);
    // Local particles move in the object's axes, so world down is turned into them. For an object
    // rotated 90 degrees about Z, gravity pulls along its local -X.
    if (simulationSpace == ParticleSpace::Local && gravityModifier != 0)
        gravity = glm::inverse(transform().rotation()) * gravity;
    const glm::vec3 dv = gravity * dt;
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at 0 makes a long step stop the
    // particle rather than reverse it.
    const float keep = drag > 0 ? std::max(0.f, 1 - drag * dt) : 1;
    const bool tint = !colorOverLifetime.colorKeys.empty() || !colorOverLifetime.alphaKeys.empty();
    const bool grow = sizeOverLifetime.length() > 0;
    size_t n = particles_.size();
    for (size_t i = 0; i < n;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which is cheap but does not preserve order. `i`
            // stays put because the particle moved in has not been aged yet.
            p = particles_[n - 1];
            particles_.pop_back();
            --n;
            continue;
        }
        p.velocity = (p.velocity + dv) * keep;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        if (grow) p.size = p.startSize * sizeOverLifetime.Evaluate(t, p.sizeSegment);
        if (tint) {
            const Color c = colorOverLifetime.Evaluate(t);
            p.color = {p.startColor.r * c.r, p.startColor.g * c.g, p.startColor.b * c.b, p.startColor.a * c.a};
        }
        ++i;
    }
}

// Covers the time after `from` up to and including `to`; `takeFrom` includes `from` as well, for
// the start of a cycle. The fraction of a particle left over is carried: at rate 10 and steps of
// 0.016 s, the seventh step reaches 1.12, spawns one and keeps 0.12.
void ParticleSystem::EmitBetween(double from, double to, bool takeFrom) {
    rateCarry_ += static_cast<double>(rateOverTime.Pick(rng_)) * (to - from);
    const int byRate = static_cast<int>(std::floor(rateCarry_ + 1e-9));
    rateCarry_ -= byRate;
    Spawn(byRate);
    for (const ParticleBurst& b : bursts) {
        const int cycles = std::max(b.cycles, 1);
        for (int c = 0; c < cycles; ++c) {
            // Time 0.5, interval 0.2 and 3 cycles fire at 0.5, 0.7 and 0.9. Repeats beyond the
            // system's duration do not fire, since `to` never passes the cycle's end.
            const double t = static_cast<double>(b.time) + static_cast<double>(c) * b.interval;
            if ((t > from || (takeFrom && t == from)) && t <= to)
                Spawn(static_cast<int>(std::lround(b.count.Pick(rng_))));
        }
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    const float dt = std::max(deltaTime, 0.f);
    Age(dt);
    if (emitting_) {
        double step = dt;
        if (delayLeft_ > 0) {
            delayLeft_ -= dt;
            // A step of -1 means still waiting. When the delay ends inside the step, the remainder
            // is emitted: 0.05 s left and a dt of 0.08 s give 0.03 s.
            step = delayLeft_ > 0 ? -1 : -delayLeft_;
        }
        if (step >= 0) {
            emitMatrix_ = transform().WorldMatrix();
            emitRotation_ = transform().rotation();
            const double cycle = std::max(duration, 0.01f);
            // Splits a step that crosses the cycle's end. With duration 1, time 0.9 and a step of
            // 0.3, it emits up to 1, then from 0 to 0.2 in the next cycle.
            for (int guard = 0; guard < kMaxCyclesPerStep; ++guard) {
                const double from = time_, to = from + step;
                if (to < cycle) {
                    EmitBetween(from, to, fresh_);
                    time_ = static_cast<float>(to);
                    fresh_ = false;
                    break;
                }
                EmitBetween(from, cycle, fresh_);
                fresh_ = false;
                if (!looping) {
                    time_ = static_cast<float>(cycle);
                    emitting_ = false;
                    break;
                }
                step = to - cycle;  // the next cycle starts, its bursts at 0 included
                time_ = 0;
                fresh_ = true;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// ------------------------------------------------------------------ the subsystem

ParticleSimulation& ParticleSimulation::Get() { return Engine::Get().System<ParticleSimulation>(); }

void ParticleSimulation::Add(ParticleSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void ParticleSimulation::Remove(ParticleSystem* system) {
    auto it = std::find(systems_.begin(), systems_.end(), system);
    if (it == systems_.end()) return;
    // Erasing during the pass would shift the entries that OnAnimate is indexing, so the slot is
    // emptied and the list closed up afterwards.
    if (iterating_) {
        *it = nullptr;
        holes_ = true;
    } else {
        systems_.erase(it);
    }
}

void ParticleSimulation::OnAnimate() {
    const auto start = std::chrono::steady_clock::now();
    iterating_ = true;
    // The count is fixed up front, so a system added during the pass is first stepped in the next
    // one.
    const size_t count = systems_.size();
    for (size_t i = 0; i < count; ++i)
        if (ParticleSystem* ps = systems_[i])
            ps->Simulate(ps->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    iterating_ = false;
    if (holes_) {
        systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
        holes_ = false;
    }
    lastStepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int ParticleSimulation::LiveParticles() const {
    int n = 0;
    for (const ParticleSystem* ps : systems_)
        if (ps) n += ps->particleCount();
    return n;
}

// A single number sets both ends. If the pair cannot be read, `v` keeps the value it had.
void Codec<ParticleRange>::Read(const json& j, ParticleRange& v, ReadContext& ctx) {
    if (j.is_number()) {
        v.min = v.max = j.get<float>();
        return;
    }
    float pair[2];
    if (ReadFloats(j, pair, 2, ctx)) v = {pair[0], pair[1]};
}

// Equal ends are written as one number, which Read expands again: 2 to 2 becomes 2, while 1 to 3
// becomes [1, 3].
void Codec<ParticleRange>::Write(const ParticleRange& v, json& j, WriteContext&) {
    if (v.min == v.max) j = v.min;
    else j = json::array({v.min, v.max});
}

}  // namespace engine
