#pragma once
#include <cstdint>

// The weapon values: a model's base values, the item manager's accumulated, multiplier and calculated
// records, and a glove's bonus.
struct ItemValues {
    float Evolution = 0;
    float BulletDamage = 0;
    float GunDamage = 0;
    float FireRate = 0;  // seconds between two shots
    float Range = 0;
    float Income = 0;
    int32_t PieceIndex = 0;  // in a model's base values: the next piece of the model to show
};
