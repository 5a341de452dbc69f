/*
 * Computes grid points from an index on demand instead of storing them. SetValues turns world
 * sizes into point counts, and PointAt turns a column and row back into a position.
 */
#include "world/BoxFormation.h"

#include "platform/content/Registry.h"

ENGINE_COMPONENT(BoxFormation, "BoxFormation") {
    t.Base<FormationBase>()
        .Field("_width", &BoxFormation::_width)
        .Field("_length", &BoxFormation::_length)
        .Field("_offset", &BoxFormation::_offset)
        .Field("_density", &BoxFormation::_density);
}

void BoxFormation::SetValues(int width, int length, const glm::vec2& density, const glm::vec3& offset) {
    _offset = offset;
    _density = density;
    // The cast drops fractions: width 3 at density 1.5 gives 4 columns.
    _width = static_cast<int>(density.x * static_cast<float>(width));
    _length = static_cast<int>(density.y * static_cast<float>(length));
}

glm::vec3 BoxFormation::PointAt(int column, int row) const {
    // Centres the columns: 5 give a middle of 2, so at density 1 they lie from -2 to 2.
    const float middle = static_cast<float>(_width) * 0.5f - 0.5f;
    return {(static_cast<float>(column) - middle) / _density.x + _offset.x, _offset.y,
            static_cast<float>(row) / _density.y + _offset.z};
}

FormationPoints BoxFormation::EvaluatePoints(bool horizontal) const {
    const int columns = _width > 0 ? _width : 0, rows = _length > 0 ? _length : 0;
    return FormationPoints(columns * rows, [this, horizontal, columns, rows](int i) {
        // With 5 columns, index 7 row by row is column 2, row 1.
        return horizontal ? PointAt(i % columns, i / columns) : PointAt(i / rows, i % rows);
    });
}
