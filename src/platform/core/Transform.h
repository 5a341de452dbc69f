#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object, in its parent's space, and the hierarchy of children.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return *owner_; }
    const std::shared_ptr<LifeBlock>& Life() const;
    const std::string& name() const;

    // Local placement.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    // World placement.
    glm::vec3 position() const { return glm::vec3(WorldMatrix()[3]); }
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const { return rotation() * kForward; }
    glm::vec3 right() const { return rotation() * kRight; }
    glm::vec3 up() const { return rotation() * kUp; }

    const glm::mat4& WorldMatrix() const;  // local to world
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(WorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const { return glm::vec3(WorldMatrix() * glm::vec4(p, 1)); }
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
    glm::vec3 TransformVector(const glm::vec3& v) const { return glm::vec3(WorldMatrix() * glm::vec4(v, 0)); }

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = kUp);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Moves this under `parent` (nullptr: a root of the current scene). With worldPositionStays the world
    // placement is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Room for `count` children, for a container that gathers many objects during play.
    void ReserveChildren(int count) { children_.reserve(static_cast<size_t>(count)); }
    // Descendant by path of names separated by '/', e.g. "pivot/front"; "name[2]" picks the third of that name.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform* other) const;  // true for itself too
    Transform* root() const;
    void DetachChildren();

    // Increases whenever the world placement may have changed (read by physics and rendering).
    uint64_t version() const { return version_; }
    // Increases whenever the world axes (rotation and scale) may have changed: not when it only slid itself.
    uint64_t axesVersion() const { return axesVersion_; }
    // Increases whenever any transform gets or loses a parent.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // Asks for this transform's local position changes to be counted in watchedMoves() from now on (the
    // interface finds elements moved by code by it without looking at each).
    void WatchMoves() { watched_ = true; }
    static uint64_t watchedMoves() { return watchedMoves_; }

private:
    friend class SceneObject;
    friend class Engine;
    void MarkDirty();
    void MarkMoved();
    void CountMove() {
        if (watched_) ++watchedMoves_;
    }
    void AttachTo(Transform* parent, int index = -1);
    void Detach();

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 world_{1};
    mutable bool dirty_ = true;
    mutable bool onlyMoved_ = false;  // dirty, and only its own position changed since the world matrix was built
    bool watched_ = false;
    uint64_t version_ = 1;
    uint64_t axesVersion_ = 1;
    static inline uint64_t hierarchyVersion_ = 1;
    static inline uint64_t watchedMoves_ = 0;
};

}  // namespace engine
