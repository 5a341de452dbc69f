/*
 * Checks the Utils helpers that turn values into other values: number texts, rounding, directions
 * and angles, vector and colour changes, list aggregates and the nearest object of a list. One
 * table of number texts is used twice, once under the default locale and once under a locale with
 * a decimal comma. That second run changes locale state shared by the whole process, so it puts
 * the state back before it asserts anything about the texts.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <sstream>
#include <string>

#include "platform/core/Engine.h"
#include "util/Utils.h"

using namespace engine;

// POSIX leaves it to the program to declare this; it hands the test's own environment to the
// spawned localedef.
extern char** environ;

namespace {

// The name of a locale that writes a decimal comma. When none is installed, one is compiled from the
// system's locale sources into a temporary folder.
std::string CommaLocale() {
    // The lambda runs once per process. Its answer is kept even when no locale could be had, so a
    // failed build is not tried again.
    static const std::string name = [] {
        for (const char* candidate : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (std::setlocale(LC_ALL, candidate)) {
                // A successful setlocale probe has already switched the process, so it is switched
                // back before the name is returned.
                std::setlocale(LC_ALL, "C");
                return std::string(candidate);
            }
        const auto dir = std::filesystem::temp_directory_path() / "muzzle-locales";
        const std::string target = (dir / "de_DE.UTF-8").string();
        std::filesystem::create_directories(dir);
        if (!std::filesystem::exists(target)) {  // built aside and renamed, so a half-built one is never used
            // The process id keeps two test runs that build at the same time out of each other's
            // folder.
            const std::string building = target + "." + std::to_string(getpid());
            const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", building.c_str(), nullptr};
            pid_t pid = 0;
            // A result of 0 means the child was started; it must be waited for, or the rename
            // could move an unfinished locale. Its exit status is not read, since the setlocale
            // further down decides whether the locale is usable.
            if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) == 0)
                waitpid(pid, nullptr, 0);
            std::error_code error;
            // The error_code overloads do not throw. If localedef produced nothing, or another
            // process put a filled target there first, the rename fails and remove_all clears what
            // is left of this build.
            std::filesystem::rename(building, target, error);
            std::filesystem::remove_all(building, error);
        }
        // The C library looks for compiled locales in LOCPATH, so it has to be set before
        // setlocale is asked for the new one.
        setenv("LOCPATH", dir.c_str(), 1);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) return std::string();
        std::setlocale(LC_ALL, "C");
        return std::string("de_DE.UTF-8");
    }();
    return name;
}

// One call of LimitedFloatWithDot and the exact text it must give, whatever the locale.
struct ValueText {
    float value;
    int digit;
    bool removeDigitsWhenInt;
    const char* text;
};

// Seven whole digits are still written out, as in 9999999, while 1e7 moves to exponent form. There
// 12345678 keeps seven significant digits, 1.234568E+07. Negative zero loses its sign.
const ValueText kValueTexts[] = {
    {2, 1, true, "2"},
    {2.5f, 1, true, "2.5"},
    {2, 1, false, "2.0"},
    {-3, 1, true, "-3"},
    {-0.0f, 1, true, "0"},
    {99.96f, 1, true, "100.0"},    // not whole, so it keeps its decimal even though the text rounds up
    {1234.5f, 1, true, "1234.5"},  // never grouped
    {3.14159f, 0, false, "3"},
    {0.125f, 2, false, "0.12"},  // halfway between two-decimal texts: the platform's rounding
    {9999999, 1, true, "9999999"},
    {1e7f, 1, true, "1E+07"},
    {12345678, 1, true, "1.234568E+07"},
};

}  // namespace

TEST(Utils, LimitedFloatWithDotTexts) {
    for (const ValueText& c : kValueTexts)
        EXPECT_EQ(Utils::LimitedFloatWithDot(c.value, c.digit, c.removeDigitsWhenInt), c.text)
            << c.value << " digit " << c.digit;
}

TEST(Utils, LimitedFloatWithDotUsesADotUnderACommaLocale) {
    const std::string locale = CommaLocale();
    ASSERT_FALSE(locale.empty()) << "no locale with a decimal comma (the locales package provides one)";
    // Writes 1234.5 as 1.234,5. The grouping string holds the character with value 3, meaning
    // groups of three digits, not the digit '3'.
    struct CommaNumbers : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // printf-style output follows the C locale and streams follow the C++ one, so both are
    // switched. A C++ locale built around a custom facet has no name, and making it global leaves
    // the C locale alone.
    std::setlocale(LC_ALL, locale.c_str());
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 2.5);
    // A stream takes the global locale when it is constructed, so this must come after the switch.
    std::ostringstream streamed;
    streamed << 1234.5;
    // The texts are only collected here and compared after both locales are restored; a failing
    // ASSERT returns at once and would otherwise leave later tests with commas.
    std::vector<std::string> texts;
    for (const ValueText& c : kValueTexts)
        texts.push_back(Utils::LimitedFloatWithDot(c.value, c.digit, c.removeDigitsWhenInt));
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    // If these two fail, the locales never took effect and the comparison below would prove
    // nothing.
    ASSERT_STREQ(printed, "2,5");  // the C and C++ locales really write commas
    ASSERT_EQ(streamed.str(), "1.234,5");
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], kValueTexts[i].text);
}

// Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2, and negative values
// mirror this. The comparison is exact, so the result must be the very float that the literal
// names.
TEST(Utils, LimitDigitsRoundsSinglePrecisionHalvesToEven) {
    const struct {
        float value;
        int digit;
        float expected;
    } cases[] = {
        {2.345f, 2, 2.34f},  // 234.5 in single precision: to even
        {2.355f, 2, 2.36f},  // 235.5: to even
        {0.5f, 0, 0},        {1.5f, 0, 2},       {2.5f, 0, 2},         {-2.5f, 0, -2},         {-1.5f, 0, -2},
        {2.3449f, 2, 2.34f}, {2.346f, 2, 2.35f}, {-2.346f, 2, -2.35f}, {1234.56f, 1, 1234.6f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::LimitDigits(c.value, c.digit), c.expected) << c.value << " digit " << c.digit;
}

TEST(Utils, LookAtAndDirectionHandleDegenerateDirections) {
    const glm::quat identity(1, 0, 0, 0);
    const glm::vec3 p(1, 2, 3);
    EXPECT_EQ(Utils::LookAt(p, p, false, false), identity);
    EXPECT_EQ(Utils::LookAt(p, p + glm::vec3(0, 5, 0), false, true), identity);       // straight above, flattened
    EXPECT_EQ(Utils::LookAt(p, p + glm::vec3(0, 1e-6f, 0), false, false), identity);  // too short to normalise

    // Rotating kForward shows where a rotation looks, which avoids comparing quaternions, where q
    // and -q mean the same turn.
    auto forwardOf = [](const glm::quat& q) { return q * kForward; };
    const glm::vec3 right = forwardOf(Utils::LookAt({0, 0, 0}, {4, 0, 0}, false, false));
    EXPECT_NEAR(glm::distance(right, glm::vec3(1, 0, 0)), 0, 1e-5f);
    const glm::vec3 back = forwardOf(Utils::LookAt({0, 0, 0}, {4, 0, 0}, true, false));
    EXPECT_NEAR(glm::distance(back, glm::vec3(-1, 0, 0)), 0, 1e-5f);
    // The target is 45 degrees up; flattening drops the height and leaves a look straight along
    // +x.
    const glm::vec3 flat = forwardOf(Utils::LookAt({0, 0, 0}, {1, 1, 0}, false, true));
    EXPECT_NEAR(glm::distance(flat, glm::vec3(1, 0, 0)), 0, 1e-5f);

    // zeroY comes after normalising and is not normalised again.
    EXPECT_EQ(Utils::Direction({0, 0, 0}, {3, 4, 0}, false, true), glm::vec3(0.6f, 0, 0));
    // The offset has length 5, so it normalises to (0.6, 0.8, 0), and the reverse flag then
    // negates it.
    EXPECT_EQ(Utils::Direction({0, 0, 0}, {3, 4, 0}, true, false), glm::vec3(-0.6f, -0.8f, 0));
    // Where LookAt falls back to the identity rotation for too short an offset, Direction gives
    // the zero vector.
    EXPECT_EQ(Utils::Direction(p, p + glm::vec3(1e-6f), false, false), glm::vec3(0));
}

TEST(Utils, AngleIsUnsignedAndSafeForZeroAndParallelVectors) {
    EXPECT_FLOAT_EQ(Utils::Angle({1, 0, 0}, {0, -3, 0}), 90);
    EXPECT_FLOAT_EQ(Utils::Angle({1, 0, 0}, {-2, 0, 0}), 180);
    EXPECT_EQ(Utils::Angle({0, 0, 0}, {1, 0, 0}), 0);
    // acos gives NaN for a cosine above 1, so the exact 0 expected here needs the cosine held
    // within range first.
    const glm::vec3 v(0.1f, 1.37f, 0.05f);  // its cosine with 3v rounds to just above 1
    EXPECT_EQ(Utils::Angle(v, v * 3.0f), 0);
}

TEST(Utils, VectorHelpers) {
    const glm::vec3 v(1, 2, 3);
    EXPECT_EQ(Utils::SetAxis(v, 'x', 5), glm::vec3(5, 2, 3));
    EXPECT_EQ(Utils::SetAxis(v, 'y', 5), glm::vec3(1, 5, 3));
    EXPECT_EQ(Utils::SetAxis(v, 'z', 5), glm::vec3(1, 2, 5));
    // Only the lower-case letters select an axis; another character returns the vector unchanged.
    EXPECT_EQ(Utils::SetAxis(v, 'X', 5), v);
    // The three flags say, for x, y and z in turn, whether the component comes from the second
    // vector.
    EXPECT_EQ(Utils::ChangeVector(v, {7, 8, 9}, true, false, true), glm::vec3(7, 2, 9));
    const std::vector<glm::vec3> points{{0, 0, 0}, {2, 4, 6}, {4, 2, 0}};
    EXPECT_EQ(Utils::MidPoint(points), glm::vec3(2, 2, 2));
    // With no points the sum is not divided by a count of zero; the result is the origin.
    EXPECT_EQ(Utils::MidPoint({}), glm::vec3(0));
}

TEST(Utils, GetPositionsInRadiusStartsAtForwardAndTurnsRight) {
    const auto points = Utils::GetPositionsInRadius(4, 2);
    // Four points are 90 degrees apart, going from +z to +x, then -z and -x.
    const glm::vec3 expected[] = {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}};
    ASSERT_EQ(points.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::distance(points[i], expected[i]), 0, 1e-5f) << i;
    EXPECT_TRUE(Utils::GetPositionsInRadius(0, 2).empty());
}

TEST(Utils, AddHSVToRGB) {
    // The colour channels get a small tolerance for the trip through HSV, but alpha has to match
    // exactly.
    auto near = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f && a.a == b.a;
    };
    // The value drops from 1 to 0.8 at saturation 0.5, hence 0.4 for the lower channels. The input
    // alpha of 0.3 is not carried over; the result is opaque.
    EXPECT_PRED2(near, Utils::AddHSVToRGB({1, 0.5f, 0.5f, 0.3f}, 0, 0, -0.2f), Color(0.8f, 0.4f, 0.4f, 1));
    // Hue is counted in whole turns, so a third of one takes red to green.
    EXPECT_PRED2(near, Utils::AddHSVToRGB({1, 0, 0, 1}, 1.0f / 3, 0, 0), Color(0, 1, 0, 1));
    EXPECT_PRED2(near, Utils::AddHSVToRGB({1, 0, 0, 1}, 0, 0, 0.5f), Color(1.5f, 0, 0, 1));  // above 1 is kept
}

TEST(Utils, FloatArrayAggregatesPickTheLastIndex) {
    const std::vector<float> values{3, 7, 7};
    EXPECT_EQ(Utils::GetHighestFloat(values), std::make_pair(7.0f, 2));
    EXPECT_EQ(Utils::GetLowestFloat(std::vector<float>{2, 1, 5, 1}), std::make_pair(1.0f, 3));
    // The average is 2 and the index points at the last element equal to it. In the next case the
    // average 1.5 is no element of the list, and the index is 0.
    EXPECT_EQ(Utils::GetAvarage(std::vector<float>{1, 2, 3, 2}), std::make_pair(2.0f, 3));
    EXPECT_EQ(Utils::GetAvarage(std::vector<float>{1, 2}), std::make_pair(1.5f, 0));
    // An empty list gives index -1 here but 0 from GetAvarage, so a 0 from the latter does not
    // show that an element exists.
    EXPECT_EQ(Utils::GetHighestFloat({}), std::make_pair(0.0f, -1));
    EXPECT_EQ(Utils::GetAvarage({}), std::make_pair(0.0f, 0));
}

TEST(Utils, GetClosestObjectByWorldPosition) {
    Engine engine;
    auto at = [](const char* name, glm::vec3 p) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(p);
        return o;
    };
    SceneObject* parent = at("parent", {10, 0, 0});
    SceneObject* child = SceneObject::Create("child", &parent->transform());  // world (10, 0, 0)
    SceneObject* a = at("a", {0, 0, 3});
    SceneObject* b = at("b", {3, 0, 0});  // as near as a
    SceneObject* far = at("far", {0, 9, 0});
    // Both a and b are 3 away; the one listed first wins, and the null entry is passed over.
    EXPECT_EQ(Utils::GetClosestObject({0, 0, 0}, std::vector<SceneObject*>{far, a, nullptr, b}), a);
    EXPECT_EQ(Utils::GetClosestObject({9, 0, 0}, std::vector<SceneObject*>{a, child}), child);
    EXPECT_EQ(Utils::GetClosestObject({0, 0, 0}, std::vector<SceneObject*>{}), nullptr);
    // b is 3 away and far is 9, so far can only be the answer once the reference to the destroyed
    // b is ignored.
    std::vector<Ref<SceneObject>> refs{far, b};
    SceneObject::Destroy(b);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Utils::GetClosestObject({0, 0, 0}, refs), far);  // destroyed entries are skipped
}
