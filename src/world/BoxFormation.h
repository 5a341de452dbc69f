#pragma once
#include <glm/glm.hpp>

#include "world/FormationBase.h"

// A grid of points: `_width` columns centred on offset.x, `_length` rows from offset.z on.
class BoxFormation : public FormationBase {
public:
    int _width = 5;
    int _length = 5;
    glm::vec3 _offset{0};
    glm::vec2 _density{1, 1};  // points per world unit across and along

    // Width and length in world units; the counts become whole numbers of points at the density.
    void SetValues(int width, int length, const glm::vec2& density, const glm::vec3& offset);
    // Row by row with `horizontal`, else column by column.
    FormationPoints EvaluatePoints(bool horizontal) const override;

    glm::vec3 PointAt(int column, int row) const;
};
