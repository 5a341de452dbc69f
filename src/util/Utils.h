#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

// Stateless helpers shared by the whole game.
class Utils {
public:
    // The text of every value shown on screen. Whole values with removeDigitsWhenInt read as plain digits
    // ("2", "-3"); anything else has exactly `digit` decimals. The decimal separator is "." on every locale.
    static std::string LimitedFloatWithDot(float value, int digit, bool removeDigitsWhenInt);
    // `value` rounded to `digit` decimals in single precision; a product of exactly +-0.5 goes to even.
    static float LimitDigits(float value, int digit);

    // The rotation looking from `position` to `target` (the other way with reverse), flattened with zeroY;
    // identity when there is no direction left.
    static glm::quat LookAt(const glm::vec3& position, const glm::vec3& target, bool reverse, bool zeroY);
    static glm::vec3 Direction(const glm::vec3& position1, const glm::vec3& position2, bool reverse, bool zeroY);
    static float Angle(const glm::vec3& direction1, const glm::vec3& direction2);  // unsigned, degrees
    static glm::vec3 ChangeVector(const glm::vec3& defaultVector, const glm::vec3& changeVector, bool x, bool y,
                                  bool z);
    static glm::vec3 SetAxis(glm::vec3 vector, char axis, float value);  // axis 'x', 'y' or 'z'
    static glm::vec3 MidPoint(std::span<const glm::vec3> vectors);       // zero for an empty list
    // `count` points on a horizontal circle, starting at +z and turning towards +x.
    static std::vector<glm::vec3> GetPositionsInRadius(int count, float radius);

    // Adds to the colour's hue, saturation and value (0..1 each); value may go above 1. Alpha becomes 1.
    static engine::Color AddHSVToRGB(const engine::Color& color, float h, float s, float v);

    // (value, index of its last occurrence); (0, -1) for an empty array.
    static std::pair<float, int> GetHighestFloat(std::span<const float> values);
    static std::pair<float, int> GetLowestFloat(std::span<const float> values);
    // (average, index of the last element exactly equal to it, else 0); (0, 0) for an empty array.
    static std::pair<float, int> GetAvarage(std::span<const float> values);

    // The object nearest to `origin` by world position (the earlier one on a tie); null entries are
    // skipped; null for an empty list.
    static engine::SceneObject* GetClosestObject(const glm::vec3& origin,
                                                 std::span<engine::SceneObject* const> gameObjects);
    static engine::SceneObject* GetClosestObject(const glm::vec3& origin,
                                                 std::span<const engine::Ref<engine::SceneObject>> gameObjects);

    // Physics queries (util/UtilsQueries.h): colliders overlapping a sphere or box on `layerMask`.
    static engine::SceneObject* GetClosestObject(const glm::vec3& origin, float radius, uint32_t layerMask);
    static std::vector<engine::SceneObject*> GetClosestObjects(const glm::vec3& origin, float radius,
                                                               uint32_t layerMask);
    template <class T>
    static std::vector<T*> GetObjectsSphere(const glm::vec3& origin, float radius, int maxColliders,
                                            uint32_t layerMask);
    template <class T>
    static std::vector<T*> GetObjectsBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                         const glm::quat& rotation, int maxColliders, uint32_t layerMask);
};

#include "util/UtilsQueries.h"
