/*
 * A destructible block with a health figure. Init sets the health, TakeDamage lowers it, shows the
 * damage and plays a pop, and the hit that brings it to zero or below goes to Break. Break swaps
 * the block for its pieces and releases the coin with its reward. Helpers such as the indicator,
 * sound and managers are optional, and each is tested before use.
 */
#include "endgame/Block.h"

#include <charconv>

#include "feedback/SoundManager.h"
#include "framework/GameManager.h"
#include "framework/Junks.h"
#include "platform/anim/Animation.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"
#include "weapons/CollectableMoney.h"
#include "weapons/DamageIndicator.h"

ENGINE_COMPONENT(Block, "Block") {
    t.Field("value", &Block::value)
        .Field("baseValue", &Block::baseValue)
        .Field("textMesh", &Block::textMesh)
        .Field("popUp", &Block::popUp)
        .Field("pieced", &Block::pieced)
        .Field("collectableMoney", &Block::collectableMoney)
        .Field("collectableMoneyRb", &Block::collectableMoneyRb)
        .Field("popIndex", &Block::popIndex);
}

std::string Block::RoundedText(float figure) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, Utils::LimitDigits(figure, 1));
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

void Block::Init(int health) {
    value = static_cast<float>(health);
    // Keeps the starting health for the break event and for BlockColor, which reads it in its
    // OnStart, so Init has to run before that.
    baseValue = value;
    UpdateText();
}

void Block::UpdateText() {
    if (textMesh) textMesh->SetText(RoundedText(value));
}

void Block::TakeDamage(float damage) {
    value -= damage;
    if (DamageIndicator::scr)
        DamageIndicator::scr->Show(transform().position() + glm::vec3(0, 0.5f, 0), RoundedText(damage),
                                   DamageIndicator::ColorType::White);
    UpdateText();
    // Sent before the clamp below, so the last hit can report less than zero: health 3 and damage
    // 5 give -2.
    engine::EventStream::Emit("block_hit", {{"health", value}, {"damage", damage}});
    if (value <= 0) {
        value = 0;
        Break();
        return;
    }
    static const std::string pops[2] = {"Pop1", "Pop2"};
    // Alternates between the two clips, so that quick hits in a row do not replay the same one.
    if (popUp) popUp->Play(pops[popIndex % 2]);
    ++popIndex;
}

void Block::Break() {
    // Without a game manager the block still breaks, with a reward of 0.
    const int reward = BaseAssets::GameManager::Instance ? BaseAssets::GameManager::Instance->BlockEarnMultiplier : 0;
    engine::EventStream::Emit("block_break", {{"health", baseValue}, {"money", reward}});
    if (pieced) {
        pieced->SetActive(true);
        // Moved out before the block is switched off, since pieces that are its children would be
        // hidden with it.
        if (BaseAssets::Junks::Instance) pieced->transform().SetParent(&BaseAssets::Junks::Instance->transform(), true);
    }
    gameObject().SetActive(false);
    if (collectableMoney) collectableMoney->Drop(reward);
    // Hands the coin's body over to physics so that it can fall.
    if (collectableMoneyRb) collectableMoneyRb->isKinematic = false;
    if (SoundManager::scr) SoundManager::scr->PlaySound(SoundManager::SoundEffect::FinishTower);
}
