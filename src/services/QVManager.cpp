/*
 * Publishes the framework's root through a static reference and forwards A/B questions and
 * progress reports to the engine's services. The static calls need no root object, so game code
 * can use them at any time.
 */
#include "services/QVManager.h"

#include "platform/content/Registry.h"
#include "platform/sdk/AbTest.h"
#include "platform/sdk/Analytics.h"
#include "services/SettingManager.h"
#include "services/SocialSdkInitializer.h"

namespace Quorvex::GameUtils {

ENGINE_COMPONENT(QVManager, "QVManager") {}

bool ABTestingManager::IsPlayerSample(const std::string& sample) const {
    return engine::AbTest::IsPlayerSample(sample);
}
std::string ABTestingManager::GetPlayerSample() const { return engine::AbTest::PlayerSampleName(); }

void QVManager::OnCreate() { instance = this; }
// The first scene has loaded.
void QVManager::OnStart() { SocialSdkInitializer::EnsureExists(); }

void QVManager::OnDestroy() {
    // OnCreate lets a newer root take over the reference, so an older one being destroyed must
    // leave it alone.
    if (instance.get() == this) instance = nullptr;
}

bool QVManager::IsPlayerSample(const std::string& sample) {
    // Both paths end in the same engine query, so the answer does not change when the root
    // appears.
    if (QVManager* root = instance.get()) return root->abTestingManager.IsPlayerSample(sample);
    return engine::AbTest::IsPlayerSample(sample);
}

void QVManager::OnGameStarted(int level) {
    engine::Analytics::LogEvent("game_started", {{"level", static_cast<int64_t>(level)}});
}

void QVManager::OnGameFinished(bool levelComplete, int score) {
    engine::Analytics::LogEvent("game_finished",
                                {{"level_complete", levelComplete}, {"score", static_cast<int64_t>(score)}});
}

}  // namespace Quorvex::GameUtils
