/*
 * Binds each weapon value to a text name in the content registry, so the integer PieceIndex is
 * handled beside the six floats.
 */
#include "weapons/ItemValues.h"

#include "platform/content/Registry.h"

ENGINE_RECORD(ItemValues, "ItemValues") {
    t.Field("Evolution", &ItemValues::Evolution)
        .Field("BulletDamage", &ItemValues::BulletDamage)
        .Field("GunDamage", &ItemValues::GunDamage)
        .Field("FireRate", &ItemValues::FireRate)
        .Field("Range", &ItemValues::Range)
        .Field("Income", &ItemValues::Income)
        .Field("PieceIndex", &ItemValues::PieceIndex);
}
