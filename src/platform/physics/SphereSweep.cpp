// Exact sweeps of a moving sphere against a resting sphere or box, the common case of bullets against
// gates and pickups. Bullet's boxes are rounded by their margin, so the sphere's centre meets a box with
// rounded edges: face hits come from the slab test of the grown box, edge and corner hits from capsules
// around the inner box's edges (after Ericson, Real-Time Collision Detection, 5.5.7).
#include <cmath>
#include <limits>

#include "platform/physics/PhysicsWorld.h"

namespace engine::detail {

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();

// First t in [0, 1] at which p + t d lies within `radius` of `centre`; 0 when it starts inside.
float SegmentSphere(const btVector3& p, const btVector3& d, const btVector3& centre, float radius) {
    const btVector3 f = p - centre;
    const float c = f.length2() - radius * radius;
    if (c <= 0) return 0;
    const float a = d.length2(), b = f.dot(d);
    if (a <= 0 || b >= 0) return kNone;
    const float disc = b * b - a * c;
    if (disc < 0) return kNone;
    const float t = (-b - std::sqrt(disc)) / a;
    return t <= 1 ? t : kNone;
}

// First t in [0, 1] at which p + t d lies within `radius` of the segment from a to b.
float SegmentCapsule(const btVector3& p, const btVector3& d, const btVector3& a, const btVector3& b, float radius) {
    float best = std::min(SegmentSphere(p, d, a, radius), SegmentSphere(p, d, b, radius));
    const btVector3 axis = b - a;
    const float length = axis.length();
    if (length <= 0) return best;
    const btVector3 w = axis / length;
    const btVector3 dp = d - w * d.dot(w), fp = (p - a) - w * (p - a).dot(w);
    const float qa = dp.length2(), qb = fp.dot(dp), qc = fp.length2() - radius * radius;
    if (qa > 1e-12f) {
        const float disc = qb * qb - qa * qc;
        if (disc >= 0) {
            const float t = std::max(0.0f, (-qb - std::sqrt(disc)) / qa);
            const float along = (p + d * t - a).dot(w);
            if (t <= 1 && along >= 0 && along <= length && (fp + dp * t).length2() <= radius * radius * 1.0001f)
                best = std::min(best, t);
        }
    }
    return best;
}

btVector3 Corner(const btVector3& e, int bits) {
    return {(bits & 1) ? e.x() : -e.x(), (bits & 2) ? e.y() : -e.y(), (bits & 4) ? e.z() : -e.z()};
}

// The box in its own frame: inner half extents e, rounded by `round` (its margin plus the sphere's radius).
bool SweepBoxLocal(const btVector3& p, const btVector3& d, const btVector3& e, float round, float& t, btVector3& point,
                   btVector3& normal) {
    float enter = 0, leave = 1;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        const float lo = -e[i] - round, hi = e[i] + round;
        if (std::abs(d[i]) < 1e-12f) {
            if (p[i] < lo || p[i] > hi) return false;
            continue;
        }
        float t0 = (lo - p[i]) / d[i], t1 = (hi - p[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) enter = t0, axis = i;
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    const btVector3 q = p + d * enter;
    int below = 0, above = 0;
    for (int i = 0; i < 3; ++i) {
        if (q[i] < -e[i]) below |= 1 << i;
        if (q[i] > e[i]) above |= 1 << i;
    }
    const int outside = below | above;
    const int count = (outside & 1) + ((outside >> 1) & 1) + ((outside >> 2) & 1);
    if (count <= 1) {  // on a face of the grown box, where it is flat
        t = enter;
        normal = btVector3(0, 0, 0);
        const int n = axis >= 0 ? axis : (outside ? (outside == 1 ? 0 : outside == 2 ? 1 : 2) : 0);
        normal[n] = q[n] >= 0 ? 1.0f : -1.0f;
        btVector3 onBox = q;
        for (int i = 0; i < 3; ++i) onBox[i] = std::clamp(onBox[i], -e[i], e[i]);
        point = onBox;
        return true;
    }
    if (count == 3) {  // near a corner: the three edges that meet there
        const btVector3 c = Corner(e, above);
        t = std::min({SegmentCapsule(p, d, c, Corner(e, above ^ 1), round),
                      SegmentCapsule(p, d, c, Corner(e, above ^ 2), round),
                      SegmentCapsule(p, d, c, Corner(e, above ^ 4), round)});
    } else {
        t = SegmentCapsule(p, d, Corner(e, below ^ 7), Corner(e, above), round);
    }
    if (t == kNone) return false;
    const btVector3 centre = p + d * t;
    btVector3 onBox = centre;
    for (int i = 0; i < 3; ++i) onBox[i] = std::clamp(onBox[i], -e[i], e[i]);
    normal = (centre - onBox).safeNormalize();
    point = onBox;
    return true;
}

}  // namespace

bool SweepSphereExact(float radius, const btVector3& from, const btVector3& to, const btCollisionObject& other,
                      btVector3& point, btVector3& normal) {
    const btCollisionShape* shape = other.getCollisionShape();
    const btTransform& frame = other.getWorldTransform();
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float r = static_cast<const btSphereShape*>(shape)->getRadius();
        const float t = SegmentSphere(from, to - from, frame.getOrigin(), radius + r);
        if (t == kNone) return false;
        normal = (from + (to - from) * t - frame.getOrigin()).safeNormalize();
        point = frame.getOrigin() + normal * r;
        return true;
    }
    const auto* box = static_cast<const btBoxShape*>(shape);
    const btTransform inverse = frame.inverse();
    const btVector3 p = inverse * from, d = inverse * to - p;
    float t = 0;
    btVector3 localPoint, localNormal;
    if (!SweepBoxLocal(p, d, box->getHalfExtentsWithoutMargin(), box->getMargin() + radius, t, localPoint, localNormal))
        return false;
    normal = frame.getBasis() * localNormal;
    point = frame * (localPoint + localNormal * box->getMargin());
    return true;
}

}  // namespace engine::detail
