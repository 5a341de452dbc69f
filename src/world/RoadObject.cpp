#include "world/RoadObject.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"

ENGINE_COMPONENT(RoadObject, "RoadObject") {
    // The piece's type is not a content field: "type" names the component. The road generator sets it.
    t.Field("zStart", &RoadObject::zStart)
        .Field("zEnd", &RoadObject::zEnd)
        .Field("length", &RoadObject::length)
        .Field("width", &RoadObject::width)
        .Field("thickness", &RoadObject::thickness);
}

void RoadObject::OnCreate() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) body = gameObject().AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
}

void RoadObject::Init(const RoadType& road, const RoadData& data, float startZ) {
    type = road.type;
    zStart = startZ;
    zEnd = startZ + road.length;
    length = road.length;
    width = data.width;
    thickness = data.thickness;
}
