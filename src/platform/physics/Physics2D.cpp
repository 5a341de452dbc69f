// 2D trigger contacts between interface rectangles.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::detail {

namespace {

// Corners go round the rectangle in order, so p[0] to p[1] and p[0] to p[3] are its two edge
// directions. Their cross product is the area, up to sign, and a near-zero one marks the quad
// empty. World z is dropped. Size (2, 1) without any transform gives h = (1, 0.5) and an area of
// 2.
Quad2D QuadOf(const BoxCollider2D& r) {
    const Transform& t = r.transform();
    const glm::vec2 h = r.size * 0.5f;
    const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    Quad2D q;
    for (int i = 0; i < 4; ++i) q.p[i] = glm::vec2(t.TransformPoint(glm::vec3(r.offset + corners[i], 0)));
    const glm::vec2 e0 = q.p[1] - q.p[0], e1 = q.p[3] - q.p[0];
    q.empty = std::abs(e0.x * e1.y - e0.y * e1.x) < 1e-12f;
    return q;
}

// Separating axes: the edge normals of both parallelograms.
bool QuadsOverlap(const Quad2D& a, const Quad2D& b) {
    for (const Quad2D* q : {&a, &b}) {
        // Opposite sides of a parallelogram are parallel, so two edges of each quad give every
        // axis needed.
        for (int e = 0; e < 2; ++e) {
            const glm::vec2 edge = q->p[e + 1] - q->p[e];
            const glm::vec2 axis(-edge.y, edge.x);
            float aMin = 1e30f, aMax = -1e30f, bMin = 1e30f, bMax = -1e30f;
            for (int i = 0; i < 4; ++i) {
                const float pa = glm::dot(a.p[i], axis), pb = glm::dot(b.p[i], axis);
                aMin = std::min(aMin, pa), aMax = std::max(aMax, pa);
                bMin = std::min(bMin, pb), bMax = std::max(bMax, pb);
            }
            // The comparison is strict, so quads that just touch along an edge count as
            // overlapping.
            if (aMax < bMin || bMax < aMin) return false;
        }
    }
    return true;
}

enum class Phase { Enter, Stay, Exit };

void Deliver2D(BoxCollider2D& self, BoxCollider2D& other, Phase phase) {
    SceneObject& object = self.gameObject();
    const std::shared_ptr<LifeBlock> life = object.Life();
    // A handler may change the component list or destroy the object, so the size is read again
    // each round, after the shared life block, which is held here, has shown that the object still
    // exists.
    for (size_t i = 0; life->object && i < object.components().size(); ++i) {
        auto* handler = dynamic_cast<ITrigger2DHandler*>(object.components()[i].get());
        if (!handler) continue;
        switch (phase) {
            case Phase::Enter: handler->OnTriggerEnter2D(&other); break;
            case Phase::Stay: handler->OnTriggerStay2D(&other); break;
            case Phase::Exit: handler->OnTriggerExit2D(&other); break;
        }
    }
}

void DeliverBoth(const Ref<BoxCollider2D>& a, const Ref<BoxCollider2D>& b, Phase phase) {
    if (a && b) Deliver2D(*a, *b, phase);
    // Tested again because the first side's callbacks may have destroyed either rectangle.
    if (a && b) Deliver2D(*b, *a, phase);
}

}  // namespace

void World::Add2D(BoxCollider2D& r) {
    if (r.registered_) return;
    r.registered_ = true;
    rects_.push_back(&r);
}

void World::Remove2D(BoxCollider2D& r) {
    if (!r.registered_) return;
    r.registered_ = false;
    std::erase(rects_, &r);
    Purge2D(r);
}

void World::Purge2D(BoxCollider2D& r) {
    for (Pair2D& p : pairs2D_) {
        if (p.dead || (p.a.get() != &r && p.b.get() != &r)) continue;
        // Marked before the exit is delivered, so a callback that removes the other rectangle does
        // not send the same exit again.
        p.dead = true;
        if (p.entered && !unloading_) DeliverBoth(p.a, p.b, Phase::Exit);
    }
}

void World::Step2D() {
    if (rects_.empty() && pairs2D_.empty()) return;
    quads2D_.clear();
    for (BoxCollider2D* r : rects_) quads2D_.push_back(QuadOf(*r));
    now2D_.clear();
    for (size_t i = 0; i < rects_.size(); ++i) {
        for (size_t j = i + 1; j < rects_.size(); ++j) {
            BoxCollider2D *a = rects_[i], *b = rects_[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (Ignored(a->gameObject().layer(), b->gameObject().layer())) continue;
            if (quads2D_[i].empty || quads2D_[j].empty || !QuadsOverlap(quads2D_[i], quads2D_[j])) continue;
            // The lower instance id goes first, so a pair compares equal from step to step
            // whatever the order in rects_.
            if (a->InstanceId() > b->InstanceId()) std::swap(a, b);
            now2D_.push_back({a->InstanceId(), b->InstanceId(), a, b});
        }
    }
    std::sort(now2D_.begin(), now2D_.end());
    // Pairs of the last step that do not touch now exit; the others keep their state.
    merged2D_.clear();
    size_t i = 0;
    for (Pair2D& p : now2D_) {
        // Both lists are sorted, so one walk matches them. With 1-2 and 1-3 from the last step and
        // 1-3 and 2-3 now, 1-2 becomes exiting, 1-3 keeps its entered flag and 2-3 is new.
        while (i < pairs2D_.size() && pairs2D_[i] < p) {
            merged2D_.push_back(pairs2D_[i++]);
            merged2D_.back().exiting = true;
        }
        if (i < pairs2D_.size() && !(p < pairs2D_[i])) p.entered = pairs2D_[i++].entered;
        merged2D_.push_back(p);
    }
    for (; i < pairs2D_.size(); ++i) {
        merged2D_.push_back(pairs2D_[i]);
        merged2D_.back().exiting = true;
    }
    std::swap(pairs2D_, merged2D_);

    for (Pair2D& p : pairs2D_) {
        if (!p.exiting || p.dead) continue;
        p.dead = true;
        if (p.entered) DeliverBoth(p.a, p.b, Phase::Exit);
    }
    for (Pair2D& p : pairs2D_) {
        if (p.dead || p.exiting || p.entered) continue;
        p.entered = p.fresh = true;
        DeliverBoth(p.a, p.b, Phase::Enter);
    }
    for (Pair2D& p : pairs2D_) {
        // The fresh flag keeps a pair from getting Stay in the same step as its Enter.
        if (!p.dead && !p.exiting && !p.fresh) DeliverBoth(p.a, p.b, Phase::Stay);
        p.fresh = false;
    }
    // Callbacks can reach Purge2D while the loops above run, so pairs are only marked dead there
    // and erased once no loop is walking the list.
    std::erase_if(pairs2D_, [](const Pair2D& p) { return p.dead; });
}

}  // namespace engine::detail
