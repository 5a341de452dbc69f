#pragma once
#include "platform/core/Component.h"

// A hook for trying the developer SDK's rewarded video from a template.
class Test : public engine::Component {
public:
    void ShowAd();
};
