/*
 * Turns numbers into display text and does small vector, rotation, colour and list calculations.
 * No state is kept between calls, so they may come in any order. Finite numbers become text
 * through Chars, directions pass through NormalizedOrZero, LastBest serves both the highest and
 * the lowest search, and Closest serves both kinds of object list. Empty lists and coinciding
 * points get a fixed fallback value instead of an error.
 */
#include "util/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace {

// std::to_chars never looks at the locale, so these texts always use '.' and no digit grouping.
std::string Chars(auto&&... formatArgs) {
    // The longest text comes from a float near 3.4e38 with 99 decimals: sign, 39 digits, point and
    // decimals make 140 characters, so it fits.
    char buffer[192];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, formatArgs...);
    // std::to_chars writes no terminating zero, so the end has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

// Needed because std::to_chars would spell these values "nan" and "inf".
std::string NonFinite(float value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// A whole number's default text: plain digits below 10 000 000, else seven significant digits with an
// exponent ("1.234568E+07").
std::string WholeNumberText(float value) {
    // The integer cast also drops the sign of a negative zero, which reads "0".
    if (std::fabs(value) < 1e7f) return Chars(static_cast<long long>(value));
    std::string text = Chars(value, std::chars_format::scientific, 6);  // d.dddddde+XX
    const size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    // 12000000 arrives as "1.200000" and becomes "1.2", giving "1.2E+07". The erase stops at the
    // point at the latest, so 20000000 leaves "2." and the next line removes the point.
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    return mantissa + "E" + text.substr(e + 1);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2, because its floor
// -3 is odd and so moves up by one.
float RoundHalfToEven(float v) {
    const float lower = std::floor(v);
    const float fraction = v - lower;  // exact in single precision
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1;
    return std::fmod(lower, 2.0f) == 0 ? lower : lower + 1;
}

// Vectors of length 1e-5 or less count as having no direction; dividing by a length of zero would
// fill the result with NaN.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0);
}

// `better` must also accept equal values for the last of several equals to win: {3, 7, 7} with >=
// gives (7, 2). An index of -1 marks an empty list.
template <class Better> std::pair<float, int> LastBest(std::span<const float> values, Better better) {
    if (values.empty()) return {0.0f, -1};
    std::pair<float, int> best{values[0], 0};
    for (size_t i = 1; i < values.size(); ++i)
        if (better(values[i], best.first)) best = {values[i], static_cast<int>(i)};
    return best;
}

// A template so that raw pointers and Refs share one search.
template <class Object> engine::SceneObject* Closest(const glm::vec3& origin, std::span<Object> objects) {
    engine::SceneObject* closest = nullptr;
    float closestDistance = 0;
    for (engine::SceneObject* o : objects) {
        if (!o) continue;
        const float distance = glm::distance(o->transform().position(), origin);
        // The first non-null object is taken whatever its distance, so the starting 0 in
        // closestDistance is never compared. The strict < keeps the earlier object on a tie.
        if (!closest || distance < closestDistance) {
            closest = o;
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace

std::string Utils::LimitedFloatWithDot(float value, int digit, bool removeDigitsWhenInt) {
    if (!std::isfinite(value)) return NonFinite(value);
    // The value itself is tested, not its rounded text: with one digit, 2 reads "2" but 2.04 reads
    // "2.0".
    if (removeDigitsWhenInt && std::fmod(value, 1.0f) == 0) return WholeNumberText(value);
    // A negative digit count is treated as 0, and the upper limit of 99 keeps the text within the
    // buffer of Chars.
    return Chars(value, std::chars_format::fixed, std::clamp(digit, 0, 99));
}

// Scales up, rounds and scales back: 1.25 with one digit becomes 12.5, then 12, then 1.2.
float Utils::LimitDigits(float value, int digit) {
    const float scale = static_cast<float>(std::pow(10.0, digit));
    const float scaled = value * scale;
    return RoundHalfToEven(scaled) / scale;
}

glm::quat Utils::LookAt(const glm::vec3& position, const glm::vec3& target, bool reverse, bool zeroY) {
    glm::vec3 d = NormalizedOrZero(reverse ? position - target : target - position);
    if (zeroY) d.y = 0;
    // Catches coinciding points and also a purely vertical direction that zeroY has just flattened
    // to nothing. The limit is on the squared length, so it equals a length of 1e-5.
    if (glm::dot(d, d) < 1e-10f) return glm::quat(1, 0, 0, 0);
    return engine::LookRotation(d, engine::kUp);
}

// Flattening comes after normalizing and the result is not normalized again, so with zeroY it can
// be shorter than 1: an offset of (3, 4, 0) gives (0.6, 0, 0). Coinciding points give zero.
glm::vec3 Utils::Direction(const glm::vec3& position1, const glm::vec3& position2, bool reverse, bool zeroY) {
    glm::vec3 d = NormalizedOrZero(reverse ? position1 - position2 : position2 - position1);
    if (zeroY) d.y = 0;
    return d;
}

float Utils::Angle(const glm::vec3& direction1, const glm::vec3& direction2) {
    const float lengths = glm::length(direction1) * glm::length(direction2);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1 for parallel vectors, where acos would return
    // NaN, hence the clamp.
    return std::acos(std::clamp(glm::dot(direction1, direction2) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

glm::vec3 Utils::ChangeVector(const glm::vec3& defaultVector, const glm::vec3& changeVector, bool x, bool y, bool z) {
    return {x ? changeVector.x : defaultVector.x, y ? changeVector.y : defaultVector.y,
            z ? changeVector.z : defaultVector.z};
}

// Works on its own copy of the vector; any other axis character, capitals included, returns it
// unchanged.
glm::vec3 Utils::SetAxis(glm::vec3 vector, char axis, float value) {
    switch (axis) {
        case 'x': vector.x = value; break;
        case 'y': vector.y = value; break;
        case 'z': vector.z = value; break;
        default: break;
    }
    return vector;
}

glm::vec3 Utils::MidPoint(std::span<const glm::vec3> vectors) {
    if (vectors.empty()) return glm::vec3(0);
    glm::vec3 sum(0);
    for (const glm::vec3& v : vectors) sum += v;
    return sum / static_cast<float>(vectors.size());
}

std::vector<glm::vec3> Utils::GetPositionsInRadius(int count, float radius) {
    std::vector<glm::vec3> points;
    // Four points with radius 2 are (0, 0, 2), (2, 0, 0), (0, 0, -2) and (-2, 0, 0), up to
    // rounding. A count of zero or less skips the loop, and with it the division by count, and
    // returns an empty list.
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(count));
        points.emplace_back(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
    }
    return points;
}

engine::Color Utils::AddHSVToRGB(const engine::Color& color, float h, float s, float v) {
    float hue, saturation, value;
    engine::RGBToHSV(color, hue, saturation, value);
    // The sums are not clamped here before they are handed over.
    engine::Color result = engine::HSVToRGB(hue + h, saturation + s, value + v, true);
    result.a = 1;
    return result;
}

std::pair<float, int> Utils::GetHighestFloat(std::span<const float> values) {
    return LastBest(values, [](float candidate, float best) { return candidate >= best; });
}

std::pair<float, int> Utils::GetLowestFloat(std::span<const float> values) {
    return LastBest(values, [](float candidate, float best) { return candidate <= best; });
}

// The index is 0 both for a match at the front and for no match: {1, 2, 3} gives (2, 1), while {1,
// 2} gives (1.5, 0). An empty list also gives index 0, unlike the -1 of the highest and lowest
// searches.
std::pair<float, int> Utils::GetAvarage(std::span<const float> values) {
    if (values.empty()) return {0.0f, 0};
    float sum = 0;
    for (float v : values) sum += v;
    const float average = sum / static_cast<float>(values.size());
    int index = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == average) index = static_cast<int>(i);
    return {average, index};
}

engine::SceneObject* Utils::GetClosestObject(const glm::vec3& origin,
                                             std::span<engine::SceneObject* const> gameObjects) {
    return Closest(origin, gameObjects);
}

engine::SceneObject* Utils::GetClosestObject(const glm::vec3& origin,
                                             std::span<const engine::Ref<engine::SceneObject>> gameObjects) {
    return Closest(origin, gameObjects);
}
