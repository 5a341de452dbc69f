#pragma once
#include <string>
#include <vector>

#include "platform/content/Registry.h"

namespace engine {

// Calls bound in content: [{"target": "Canvas/Panels", "component": "PanelManager", "method": "PlayGame"}]
// with an optional "arg". Targets are paths like any reference; the call finds the component by its
// registered type name and the method by its registered name.
struct EventBinding {
    Ref<SceneObject> target;
    std::string component;
    std::string method;
    MethodArg arg;
};

class EventList {
public:
    std::vector<EventBinding> bindings;
    void Invoke() const;
    bool empty() const { return bindings.empty(); }
};

// Calls a registered method by name on the first component of `object` whose registered type or a base
// of it has that method (any component when componentType is empty). False when none has it.
bool CallMethod(SceneObject& object, const std::string& componentType, const std::string& method,
                const MethodArg& arg = {});

template <> struct Codec<EventList> {
    static void Read(const json& j, EventList& v, ReadContext& ctx);
    static void Write(const EventList& v, json& j, WriteContext& ctx);
    static void Copy(const EventList& s, EventList& d, CopyContext& ctx);
};

}  // namespace engine
