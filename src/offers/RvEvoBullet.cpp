/*
 * A successful video only emits a grant of amount 0 and closes the panel; no upgrade is applied
 * here.
 */
#include "offers/RvEvoBullet.h"

#include "platform/content/Registry.h"

ENGINE_COMPONENT(RvEvoBullet, "RvEvoBullet") { t.Base<RvPanel>(); }

void RvEvoBullet::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    EmitGrant("evo_bullet", 0);
    ClosePanel();
}
