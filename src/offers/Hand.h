#pragma once
#include "platform/core/Component.h"

// Marks a hand model of the runner: the glove worn is put on every hand.
class Hand : public engine::Component {};
