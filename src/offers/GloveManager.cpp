#include "offers/GloveManager.h"

#include <algorithm>
#include <string>

#include "framework/BA.h"
#include "framework/Debugger.h"
#include "offers/Hand.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

ENGINE_COMPONENT(GloveManager, "GloveManager") {
    t.Field("gloveMaterials", &GloveManager::gloveMaterials).Field("gloveBaseValues", &GloveManager::gloveBaseValues);
}

void GloveManager::OnCreate() {
    Instance = this;
    FindHands();
    BaseAssets::Debugger::Log("Bought gloves index = " + std::to_string(BaseAssets::BA::SaveData.boughtGloveIndex));
    SetGlove();
}

// The guns and their hands are placed when the level's managers start: dress those too.
void GloveManager::OnStart() {
    FindHands();
    SetGlove();
}

void GloveManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

// The hands are under the gun models, wherever those hang in the level.
void GloveManager::FindHands() {
    hands.clear();
    for (Hand* hand : engine::FindAll<Hand>(true)) hands.emplace_back(hand);
}

void GloveManager::SetGlove() {
    if (gloveMaterials.empty()) return;
    const int index = BaseAssets::BA::SaveData.boughtGloveIndex;
    const bool known = index >= 0 && static_cast<size_t>(index) < gloveMaterials.size();
    engine::Material* worn = gloveMaterials[known ? static_cast<size_t>(index) : 0];
    for (const engine::Ref<Hand>& ref : hands)
        if (Hand* hand = ref.get()) Dress(*hand, worn);
}

// A hand whose mesh child carries skin and glove as two materials takes [skin, glove]; a hand built of parts
// takes the glove on every part that wears a glove material (the cuff and the like keep theirs).
void GloveManager::Dress(Hand& hand, engine::Material* worn) const {
    if (hand.transform().childCount() > rendererIndex) {
        engine::Transform* skin = hand.transform().GetChild(rendererIndex);
        auto* renderer = skin->gameObject().GetComponent<engine::Renderer>();
        if (renderer && renderer->materialCount() >= 2) {
            renderer->SetSharedMaterials({gloveMaterials[0], worn});
            return;
        }
    }
    for (engine::Renderer* part : hand.gameObject().GetComponentsInChildren<engine::Renderer>(true))
        if (std::find(gloveMaterials.begin(), gloveMaterials.end(), part->sharedMaterial()) != gloveMaterials.end())
            part->SetSharedMaterial(worn);
}

// A glove index outside the list (a record from a later version) gives no bonus.
ItemValues GloveManager::GetGloveBaseValue(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= gloveBaseValues.size()) return {};
    return gloveBaseValues[static_cast<size_t>(index)];
}

ItemValues GloveManager::GetCurrentGloveBaseValue() const {
    return GetGloveBaseValue(BaseAssets::BA::SaveData.boughtGloveIndex);
}
