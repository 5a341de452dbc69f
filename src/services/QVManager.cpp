#include "services/QVManager.h"

#include "platform/content/Registry.h"
#include "platform/sdk/AbTest.h"

namespace Quorvex::GameUtils {

ENGINE_COMPONENT(QVManager, "QVManager") {}

bool ABTestingManager::IsPlayerSample(const std::string& sample) const {
    return engine::AbTest::IsPlayerSample(sample);
}
std::string ABTestingManager::GetPlayerSample() const { return engine::AbTest::PlayerSampleName(); }

void QVManager::OnCreate() { instance = this; }
void QVManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

bool QVManager::IsPlayerSample(const std::string& sample) {
    if (QVManager* root = instance.get()) return root->abTestingManager.IsPlayerSample(sample);
    return engine::AbTest::IsPlayerSample(sample);
}

}  // namespace Quorvex::GameUtils
