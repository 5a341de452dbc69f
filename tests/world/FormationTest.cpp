/*
 * Checks the grid of points that a BoxFormation makes from a size, a density and an offset, and
 * the noise it inherits from its base. Size times density gives the number of columns and rows,
 * and the points then come out row by row or column by column. Columns are centred on the offset's
 * x, while rows start at its z and run forward.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "world/BoxFormation.h"

using namespace engine;

namespace {

// Copies the points into a vector so that the tests can index them and check their order.
std::vector<glm::vec3> Points(const BoxFormation& formation, bool horizontal) {
    std::vector<glm::vec3> out;
    for (const glm::vec3& p : formation.EvaluatePoints(horizontal)) out.push_back(p);
    return out;
}

TEST(BoxFormation, SetValuesCountsPointsAtTheDensityAndCentresTheColumns) {
    Engine engine;
    auto* formation = SceneObject::Create("Field")->AddComponent<BoxFormation>();
    formation->SetValues(4, 3, {2, 1}, {0, 0, 10});
    EXPECT_EQ(formation->_width, 8);
    EXPECT_EQ(formation->_length, 3);
    const std::vector<glm::vec3> rows = Points(*formation, true);
    ASSERT_EQ(rows.size(), 24u);
    // Density 2 puts columns 0.5 apart, and eight of them span 3.5, so they run from -1.75 to
    // 1.75.
    const float xs[] = {-1.75f, -1.25f, -0.75f, -0.25f, 0.25f, 0.75f, 1.25f, 1.75f};
    // With horizontal set, x changes fastest: index 9 is row 1, column 1, at (-1.25, 0, 11).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(rows[static_cast<size_t>(r * 8 + c)], glm::vec3(xs[c], 0, 10 + r)) << r << " " << c;

    const std::vector<glm::vec3> columns = Points(*formation, false);
    ASSERT_EQ(columns.size(), 24u);
    // The same 24 points in the other order, with z changing fastest: index 4 is column 1, row 1.
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(columns[static_cast<size_t>(c * 3 + r)], glm::vec3(xs[c], 0, 10 + r)) << c << " " << r;
}

TEST(BoxFormation, WholePointsOnlyAndAnOffsetMovesTheWholeGrid) {
    Engine engine;
    auto* formation = SceneObject::Create("Field")->AddComponent<BoxFormation>();
    formation->SetValues(3, 2, {1.5f, 0.5f}, {2, 1, -4});
    EXPECT_EQ(formation->_width, 4);   // 4.5 points across
    EXPECT_EQ(formation->_length, 1);  // 1 point along
    const std::vector<glm::vec3> points = Points(*formation, true);
    ASSERT_EQ(points.size(), 4u);
    // Columns are 1/1.5 apart, and the outer ones lie one and a half gaps from the centre at x 2,
    // so they stand at 1 and 3.
    EXPECT_NEAR(points.front().x, 2 - 1.5f / 1.5f, 1e-5);
    EXPECT_NEAR(points.back().x, 2 + 1.5f / 1.5f, 1e-5);
    for (const glm::vec3& p : points) EXPECT_EQ(glm::vec2(p.y, p.z), glm::vec2(1, -4));

    // A width of zero must give an empty range that can still be iterated, not an error.
    formation->SetValues(0, 5, {1, 1}, {});
    EXPECT_EQ(formation->EvaluatePoints(true).size(), 0);
    EXPECT_TRUE(Points(*formation, true).empty());
}

TEST(BoxFormation, DefaultsAreAFiveByFiveGridOfUnitSpacing) {
    Engine engine;
    auto* formation = SceneObject::Create("Field")->AddComponent<BoxFormation>();
    const std::vector<glm::vec3> points = Points(*formation, true);
    ASSERT_EQ(points.size(), 25u);
    EXPECT_EQ(points.front(), glm::vec3(-2, 0, 0));
    EXPECT_EQ(points.back(), glm::vec3(2, 0, 4));
}

// The last check compares two distant positions, so a function that returned one constant value
// would fail.
TEST(FormationBase, NoiseIsTheSameOnXAndZAndZeroOnY) {
    Engine engine;
    auto* formation = SceneObject::Create("Field")->AddComponent<BoxFormation>();
    formation->_noise = 0.37f;
    const glm::vec3 n = formation->GetNoise({3.3f, 8, 1.7f});
    EXPECT_EQ(n.x, n.z);
    EXPECT_EQ(n.y, 0);
    EXPECT_GE(n.x, 0);
    EXPECT_LE(n.x, 1);
    EXPECT_NE(formation->GetNoise({3.3f, 0, 1.7f}).x, formation->GetNoise({9.1f, 0, 4.2f}).x);
}

}  // namespace
