#pragma once
#include "offers/Hand.h"

// The hand that holds the doubled gun; a marker the guns look for.
class LeftHand : public Hand {};
