#pragma once
#include "platform/ui/Shadow.h"

namespace engine {

// An outline around its graphic as thick as the larger part of `effectDistance`: on distance-field text
// and shapes a band drawn in one pass, on images four shadows, one towards each diagonal.
class Outline : public Shadow {
public:
    Outline() { effectDistance = {1, -1}; }
    void ModifyMesh(UIMesh& mesh) override;
};

}  // namespace engine
