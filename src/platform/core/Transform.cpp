/*
 * Stores each transform's local placement and works out its world matrix only when somebody reads
 * it. A setter writes the local value and marks the transform and its descendants dirty; the next
 * WorldMatrix call rebuilds the matrix, asking the parent for its own first. World-space setters
 * convert into the parent's space and then use the local ones. Changes of parent run through
 * Detach and AttachTo, and SetParent reports the finished move to the engine. Code that writes the
 * local fields directly must mark the transform itself, or the cached matrix goes stale.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

const std::shared_ptr<LifeBlock>& Transform::Life() const { return owner_->Life(); }
const std::string& Transform::name() const { return owner_->name(); }

// Every change counts for those who watch the version (physics tells its own write-backs from moves by it),
// even when the world matrix is already waiting to be rebuilt. The descendants of a dirty transform are dirty
// and were counted when it became so: reading any of their placements cleans the chain above them again.
void Transform::MarkDirty() {
    ++version_;
    ++axesVersion_;
    // Cancels a pending slide: WorldMatrix would otherwise keep the old axes when a rotation or
    // scale follows a move in the same dirty period.
    onlyMoved_ = false;
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

// As MarkDirty, but a transform that was clean keeps its world axes: only its own position changed, and
// its parents are clean too (the descendants of a dirty transform are dirty).
void Transform::MarkMoved() {
    ++version_;
    if (dirty_) return;
    dirty_ = true;
    onlyMoved_ = true;
    // Children get the full mark, so their axesVersion rises although a parent's slide leaves
    // their axes alone; that counter promises only a possible change.
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    CountMove();
    MarkMoved();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Kept at unit length, so the matrix made from it turns without scaling.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    CountMove();
    localRotation_ = glm::normalize(q);
    // One mark covers both values, so the version rises by one here, where the two separate
    // setters would raise it by two.
    MarkDirty();
}

const glm::mat4& Transform::WorldMatrix() const {
    if (dirty_ && onlyMoved_) {
        // Most moves only slide: the axes stay, and the origin is worked out as the full product does it.
        if (parent_) {
            const glm::mat4& p = parent_->WorldMatrix();
            // With a parent at (10, 0, 0) scaled by 2 and a local position of (1, 0, 0), the
            // origin becomes 2 * 1 + 10 = 12 on x.
            world_[3] = p[0] * localPosition_.x + p[1] * localPosition_.y + p[2] * localPosition_.z + p[3] * 1.0f;
        } else {
            world_[3] = glm::vec4(localPosition_, 1);
        }
        dirty_ = onlyMoved_ = false;
    } else if (dirty_) {
        // Scaling the columns of the rotation applies scale first, then rotation, then
        // translation.
        glm::mat4 local = glm::mat4_cast(localRotation_);
        local[0] *= localScale_.x;
        local[1] *= localScale_.y;
        local[2] *= localScale_.z;
        local[3] = glm::vec4(localPosition_, 1);
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::quat Transform::rotation() const {
    // Composed from the quaternions rather than taken from the matrix, so scale cannot distort it.
    // The result is not cached: each call walks up to the root.
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// A product per axis that ignores rotation between the levels. Under a parent scaled (2, 1, 1), a
// child turned 90 degrees about z still reports (2, 1, 1), though its own x axis now lies along
// the parent's unscaled y.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(p, 1));
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(p, 1)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned but not scaled: (1, 0, 0) moves one world unit whatever the scale.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat r = EulerToQuat(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the transform's own.
    if (worldSpace) SetRotation(r * rotation());
    else SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 d = target - position();
    // The limit is on the squared distance, so a target within about 1e-6 units gives no usable
    // direction and the rotation stays.
    if (glm::dot(d, d) > 1e-12f) SetRotation(LookRotation(d, worldUp));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Err("Transform child index ", index, " out of range on '", name(), "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

namespace {
// Splits "name[2]" into the name and the occurrence index.
std::pair<std::string_view, int> ParseSegment(std::string_view segment) {
    if (segment.size() > 2 && segment.back() == ']') {
        const size_t open = segment.rfind('[');
        if (open != std::string_view::npos) {
            int index = 0;
            auto digits = segment.substr(open + 1, segment.size() - open - 2);
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // The digits must fill the brackets: "wheel[2]" gives "wheel" and 2, while "wheel[]"
            // and "wheel[2x]" are taken as literal names.
            if (ec == std::errc() && ptr == digits.data() + digits.size()) return {segment.substr(0, open), index};
        }
    }
    return {segment, 0};
}
}  // namespace

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Skipping empty segments makes "/a", "a//b" and "a/" work like "a" and "a/b"; an empty
        // path finds this transform itself.
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            current = current->parent_;
            if (!current) return nullptr;
            continue;
        }
        auto [name, occurrence] = ParseSegment(segment);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            // The count drops only on a matching name, because && stops before it otherwise;
            // "name[2]" therefore passes over two matches and takes the third.
            if (child->name() == name && occurrence-- == 0) {
                next = child;
                break;
            }
        }
        // There is no backtracking: if two children are called "a" and only the second has a "b",
        // "a/b" finds nothing, while "a[1]/b" does.
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    // Roots are ordered by their scene's root list; a root in no scene reports 0.
    if (Scene* scene = owner_->scene()) {
        auto& roots = scene->roots_;
        return static_cast<int>(std::find(roots.begin(), roots.end(), owner_) - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        const size_t from = static_cast<size_t>(it - list.begin());
        list.erase(it);
        // Clamped after the removal, so the index is the final place: moving A to 2 in A B C D
        // gives B C A D, and a huge index means last.
        const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), list.size());
        list.insert(list.begin() + static_cast<long>(at), item);
        if (at != from) ++hierarchyVersion_;  // drawing and layout order follow the sibling order
    };
    if (parent_) move(parent_->children_, this);
    else if (Scene* scene = owner_->scene()) move(scene->roots_, owner_);
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this, so a null `other` gives false and SetParent's cycle check also refuses a
    // transform as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, which would upset a loop over the list itself.
    auto copy = children_;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

void Transform::AttachTo(Transform* parent, int index) {
    // Does not take this out of an earlier parent's list, so Detach has to run first. A negative
    // or too large index appends.
    ++hierarchyVersion_;
    parent_ = parent;
    auto& list = parent->children_;
    if (index < 0 || index > static_cast<int>(list.size())) list.push_back(this);
    else list.insert(list.begin() + index, this);
    dirty_ = false;  // force the flag change below to reach the children
    MarkDirty();
}

void Transform::Detach() {
    ++hierarchyVersion_;
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        parent_ = nullptr;
    } else if (owner_->scene() && Engine::Exists()) {
        // A root is listed by its scene instead of a parent, so the engine takes it off that list.
        Engine::Get().RemoveRoot(*owner_);
    }
    dirty_ = false;
    MarkDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Err("Cannot parent '", name(), "' under its own descendant '", parent->name(), "'");
        return;
    }
    // Read before Detach, which drops the parent these values depend on.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    Scene* targetScene = parent ? parent->owner_->scene() : owner_->scene();
    Detach();
    if (parent) AttachTo(parent);
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = glm::vec3(glm::inverse(parent->WorldMatrix()) * glm::vec4(worldPos, 1));
            localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * worldRot);
            const glm::vec3 ps = parent->lossyScale();
            // A world scale of 3 under a parent scale of 2 gives 1.5; an axis the parent flattens
            // to 0 gets 0 instead of a division by zero.
            localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                    ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
        CountMove();
        // The fields were written directly, so the mark is repeated, with the flag cleared first
        // to let it reach the children.
        dirty_ = false;
        MarkDirty();
    }
    // Told last, when parent and placement are final.
    if (Engine::Exists()) Engine::Get().OnReparented(*owner_, targetScene);
}

}  // namespace engine
