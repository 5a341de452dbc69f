/*
 * Checks sounds, particle effects and haptics through the state they leave behind. The sound tests
 * fill a manager by hand with synthesized clips, then look at its sources, the mixer's voices and
 * a recording. The particle tests write a small content folder, mount it and load its scene, so
 * the pool is built from data as in a running program. The haptic test reads the pulse patterns
 * and the service's bounded history.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "feedback/ParticleManager.h"
#include "feedback/SoundManager.h"
#include "framework/BA.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/HapticService.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Synthesizes half a second of a single tone, so no audio file is needed. The caller owns the
// clip.
std::unique_ptr<AudioClip> Beep(float frequency) {
    auto clip = std::make_unique<AudioClip>();
    AudioLayer layer;
    layer.frequency = frequency;
    layer.duration = 0.5f;
    clip->layers = {layer};
    clip->Synthesize();
    return clip;
}

// The fixture owns the clips and passes only their addresses to the manager. They are members, so
// they are ready before SetUp fills the list.
class Sounds : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random choice of clips the same on each run, so the counts
        // checked below cannot fail by chance.
        Random::InitState(3);
        BaseAssets::BA::SetSounds(true);
        SceneObject* o = SceneObject::Create("Sound Manager");
        o->SetActive(false);  // filled in before it comes alive, as a scene would
        manager = o->AddComponent<SoundManager>();
        // The order matters, since the tests reach entries by index. Coin has two clips to choose
        // from and half volume, and Hit has none, to cover the silent case. The last field, the
        // source, is left empty for the manager to fill.
        manager->soundList = {{"Coin", SoundManager::SoundEffect::Coin, 0.5f, {coinA.get(), coinB.get()}, {}},
                              {"Select", SoundManager::SoundEffect::Select, 1, {select.get()}, {}},
                              {"Hit", SoundManager::SoundEffect::Hit, 1, {}, {}}};
        o->SetActive(true);
    }
    void TearDown() override { BaseAssets::BA::ResetAll(); }
    const SoundManager::Sound& Entry(int i) const { return manager->soundList[static_cast<size_t>(i)]; }

    Engine engine;
    std::unique_ptr<AudioClip> coinA = Beep(880), coinB = Beep(1320), select = Beep(660);
    SoundManager* manager = nullptr;
};

TEST_F(Sounds, EachEntryGetsItsOwnQuietSourceWhenTheManagerIsCreated) {
    EXPECT_EQ(SoundManager::scr, manager);
    const auto sources = manager->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Sources are made in list order, one for each entry, including the entry without clips.
        EXPECT_EQ(Entry(static_cast<int>(i)).source.get(), sources[i]);
        EXPECT_FALSE(sources[i]->playOnAwake);
        EXPECT_FALSE(sources[i]->loop);
        EXPECT_FALSE(sources[i]->isPlaying());
    }
    SceneObject::Destroy(&manager->gameObject());
    engine.Step(kFrame);
    // The static pointer has to be cleared with the manager, or later callers would reach a
    // destroyed object.
    EXPECT_EQ(SoundManager::scr, nullptr);
}

TEST_F(Sounds, PlaySoundPicksAClipAtRandomWithTheEntrysVolumeAndRestartsItsSource) {
    AudioSource* source = Entry(0).source.get();
    int picked[2] = {0, 0};
    // 200 plays should give about 100 for each clip. The bound of 70 leaves room for an uneven
    // draw but fails if one clip is strongly preferred.
    for (int i = 0; i < 200; ++i) {
        manager->PlaySound(SoundManager::SoundEffect::Coin);
        ++picked[source->clip == coinA.get() ? 0 : 1];
    }
    EXPECT_GT(picked[0], 70);  // both clips come up, about evenly
    EXPECT_GT(picked[1], 70);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_FALSE(source->loop);
    EXPECT_TRUE(source->isPlaying());

    engine.StepFrames(6, kFrame);
    // Six frames are 0.1 s, so the source is well under way before the next play sets its time
    // back to 0.
    EXPECT_GT(source->time(), 0.09f);
    manager->PlaySound(SoundManager::SoundEffect::Coin, true);  // cuts the previous play off
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->time(), 0);
    // An entry has a single source that is restarted, so over 200 plays leave one voice and not a
    // pile of overlapping ones.
    EXPECT_EQ(AudioMixer::Get().activeVoices(), 1);

    manager->PlaySound(SoundManager::SoundEffect::Hit);     // an entry without clips: silent
    manager->PlaySound(SoundManager::SoundEffect::Evolve);  // no entry: silent
    EXPECT_FALSE(Entry(2).source->isPlaying());
    EXPECT_EQ(AudioMixer::Get().activeVoices(), 1);
}

TEST_F(Sounds, WithTheSoundSwitchOffNothingPlaysButWhatPlaysGoesOn) {
    AudioMixer& mixer = AudioMixer::Get();
    manager->PlaySound(SoundManager::SoundEffect::Coin);
    BaseAssets::BA::SetSounds(false);
    manager->PlaySound(SoundManager::SoundEffect::Select);
    EXPECT_FALSE(Entry(1).source->isPlaying());
    EXPECT_TRUE(Entry(0).source->isPlaying());  // read at each play: one already playing is not stopped

    mixer.StartRecording();
    engine.StepFrames(40, kFrame);  // the coin ends after half a second
    // Gives the highest absolute sample in the range from up to but not including to, cut off at
    // the end of the recording.
    auto loud = [](const std::vector<float>& s, size_t from, size_t to) {
        float peak = 0;
        for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
        return peak;
    };
    const auto rec = mixer.StopRecording();
    EXPECT_GT(loud(rec, 0, 1000), 0.05f);
    // By this sample the half-second coin has ended, so the rest must be exactly zero. The refused
    // Select sound must not be in the mix either.
    EXPECT_EQ(loud(rec, 23000, rec.size()), 0.f);
}

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the folders of parallel runs and of different
        // tests apart.
        dir_ = fs::temp_directory_path() / ("muzzle-feedback-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "Resources/Effects");
        Write("build.json", R"({"scenes": ["scenes/level.json"]})");
        // One burst of 6 and no steady rate make particle counts exact multiples of 6. The
        // lifetime of 0.4 s keeps a burst alive over the few frames that a test runs.
        Write("Resources/Effects/Hit.json", R"({"type": "Template", "root": {"name": "Hit", "components": [
            {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.2, "rateOverTime": 0,
             "startLifetime": 0.4, "bursts": [{"time": 0, "count": 6}]}]}})");
        // Both objects stand away from the origin, so a world position mistaken for a local one
        // would show up in the checks. The second effect has a pool of 0, for the test of missing
        // copies.
        Write("scenes/level.json", R"({"type": "Scene", "objects": [
            {"name": "Particle Manager", "position": [0, 0, 50], "components": [{"type": "ParticleManager", "particleClasses": [
                {"name": "BulletHit", "particleType": "BulletHit", "particleTemplate": "Effects/Hit", "poolCount": 3},
                {"name": "DirectionalMoney", "particleType": "DirectionalMoney", "particleTemplate": "Effects/Hit", "poolCount": 0}]}]},
            {"name": "Item Manager", "position": [5, 1, 2]}]})");
        // The files must be written before the mount, and the scene can load only after it. A
        // failed ASSERT in SetUp also keeps the test body from running without a manager.
        ASSERT_TRUE(MountContent(dir_.string()));
        ASSERT_TRUE(SceneManager::LoadSceneNow(0));
        manager = ParticleManager::scr;
        ASSERT_TRUE(manager);
    }
    void TearDown() override {
        Resources::Clear();
        fs::remove_all(dir_);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir_ / rel).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before anything reads it.
        std::ofstream(dir_ / rel) << text;
    }
    // Lists the copies in the order in which they take turns. The type has to be in the scene,
    // because GetParticleClass returns null for one that is not.
    std::vector<ParticleSystem*> Pool() {
        std::vector<ParticleSystem*> out;
        for (auto& ref : manager->GetParticleClass(ParticleManager::ParticleType::BulletHit)->particles)
            out.push_back(ref.get());
        return out;
    }
    Engine engine;
    fs::path dir_;
    ParticleManager* manager = nullptr;
};

TEST_F(Particles, ThePoolIsMadeUnderParticlesAndItsCopiesAreUsedInTurn) {
    Transform* holder = manager->transform().Find("Particles");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->childCount(), 3);
    const auto pool = Pool();
    ASSERT_EQ(pool.size(), 3u);
    for (ParticleSystem* ps : pool) EXPECT_FALSE(ps->IsPlaying());

    const glm::vec3 hits[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    for (const glm::vec3& at : hits) manager->PlayParticle(ParticleManager::ParticleType::BulletHit, at);
    // The fourth play took the first copy again, while it was still playing.
    EXPECT_EQ(pool[0]->transform().position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(pool[1]->transform().position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(pool[2]->transform().position(), glm::vec3(3, 0, 0));
    // Four plays over three copies wrap around: indexes 0, 1, 2 and 0 were used, so 1 is next.
    EXPECT_EQ(manager->GetParticleClass(ParticleManager::ParticleType::BulletHit)->i, 1);
    engine.Step(kFrame);
    // The first copy was played twice before any step, yet it shows 6 and not 12, since bursts
    // come out only as the engine steps.
    for (ParticleSystem* ps : pool) EXPECT_EQ(ps->particleCount(), 6);

    const glm::quat turn = EulerToQuat({0, 90, 0});
    manager->PlayParticle(ParticleManager::ParticleType::BulletHit, {0, 1, 0}, turn);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::fabs(glm::dot(pool[1]->transform().rotation(), turn)), 1, 1e-5);
    engine.Step(kFrame);
    EXPECT_EQ(pool[1]->particleCount(), 12);  // restarted: a second burst over the first
}

TEST_F(Particles, AParentTakesTheCopyAndKeepsItWhereItWas) {
    SceneObject* item = Engine::Get().FindObject("Item Manager");
    ASSERT_TRUE(item);
    manager->PlayParticle(ParticleManager::ParticleType::BulletHit, {0, 2, 0}, &item->transform());
    ParticleSystem* copy = Pool()[0];
    EXPECT_EQ(copy->transform().parent(), &item->transform());
    // The position is in world space and must hold although the new parent stands at (5, 1, 2).
    EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(0, 2, 0)), 0, 1e-5);
    // It stays there; its next turn still uses it.
    manager->PlayParticle(ParticleManager::ParticleType::BulletHit, {1, 1, 1});
    manager->PlayParticle(ParticleManager::ParticleType::BulletHit, {1, 1, 1});
    // The two plays before used the other two copies, so this one comes back to the first, now
    // under the item.
    manager->PlayParticle(ParticleManager::ParticleType::BulletHit, {7, 0, 0});
    EXPECT_EQ(copy->transform().parent(), &item->transform());
    EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(7, 0, 0)), 0, 1e-5);
}

TEST_F(Particles, AnEffectWithoutCopiesIsReportedAndPlaysNothing) {
    LogCapture capture;
    // This type has an entry with an empty pool, while GunEvolve has no entry at all. Both end in
    // the same report.
    manager->PlayParticle(ParticleManager::ParticleType::DirectionalMoney, {0, 0, 0});
    manager->PlayParticle(ParticleManager::ParticleType::GunEvolve, {0, 0, 0});
    EXPECT_TRUE(capture.Contains("No particle copies for DirectionalMoney"));
    EXPECT_TRUE(capture.Contains("No particle copies for GunEvolve"));
    EXPECT_EQ(manager->GetParticleClass(ParticleManager::ParticleType::GunEvolve), nullptr);
    // A copy destroyed along with the object it was moved under is reported, not used.
    SceneObject* item = Engine::Get().FindObject("Item Manager");
    manager->PlayParticle(ParticleManager::ParticleType::BulletHit, {0, 0, 0}, &item->transform());
    SceneObject::Destroy(item);
    engine.Step(kFrame);
    // The first copy was destroyed with the item and the turn stands at the second. Three plays
    // are needed to get round to the lost one.
    for (int i = 0; i < 3; ++i) manager->PlayParticle(ParticleManager::ParticleType::BulletHit, {0, 0, 0});
    EXPECT_TRUE(capture.Contains("was destroyed with the object it was moved under"));
}

TEST(Haptics, EachTypePlaysItsOwnShortPatternOnceAndIsRecorded) {
    Engine engine;
    HapticService& haptics = HapticService::Get();
    for (int t = 0; t <= static_cast<int>(HapticType::None); ++t) {
        const auto& pattern = HapticService::Pattern(static_cast<HapticType>(t));
        if (static_cast<HapticType>(t) == HapticType::None) {
            EXPECT_TRUE(pattern.empty());
            continue;
        }
        ASSERT_FALSE(pattern.empty()) << t;
        float end = 0;
        // A pulse ends at its delay plus its duration, and the pattern's length is the latest of
        // these ends.
        for (const HapticPulse& p : pattern) end = std::max(end, p.delay + p.duration);
        EXPECT_LT(end, 0.5f) << t;  // short, and never repeating
    }
    // Heavier impacts are stronger.
    auto strength = [](HapticType t) { return HapticService::Pattern(t)[0].low; };
    EXPECT_LT(strength(HapticType::LightImpact), strength(HapticType::MediumImpact));
    EXPECT_LT(strength(HapticType::MediumImpact), strength(HapticType::HeavyImpact));

    haptics.Play(HapticType::LightImpact);
    engine.Step(kFrame);
    haptics.Play(HapticType::HeavyImpact);
    haptics.Play(HapticType::None);  // plays nothing
    // No device is attached, yet plays are recorded, which is what lets the checks below work
    // without hardware.
    EXPECT_FALSE(haptics.deviceAttached());
    ASSERT_EQ(haptics.history().size(), 2u);
    EXPECT_EQ(haptics.history()[0].type, HapticType::LightImpact);
    EXPECT_EQ(haptics.history()[1].type, HapticType::HeavyImpact);
    // The second play came one frame after the first, so the recorded time is the engine's clock.
    EXPECT_NEAR(haptics.history()[1].time, kFrame, 1e-9);
    EXPECT_EQ(haptics.CountOf(HapticType::HeavyImpact), 1);
    for (size_t i = 0; i < HapticService::kHistory + 10; ++i) haptics.Play(HapticType::Selection);
    EXPECT_EQ(haptics.history().size(), HapticService::kHistory);  // a bounded record
    // The count goes on after the history is full: 2 impacts plus kHistory + 10 selections make
    // kHistory + 12. The None play is not counted.
    EXPECT_EQ(haptics.playCount(), static_cast<int>(HapticService::kHistory) + 12);
}

}  // namespace
