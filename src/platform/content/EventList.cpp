/*
 * Runs lists of method calls bound in content, and reads, writes and copies them. Methods are
 * looked up by name in the type registry at each call, so a misspelt one shows up as a warning
 * from Invoke and not while reading. Targets read from JSON are set by the context's fixups, so a
 * list is ready to invoke only after these have run.
 */
#include "platform/content/EventList.h"

#include "platform/core/Log.h"

namespace engine {

bool CallMethod(SceneObject& object, const std::string& componentType, const std::string& method,
                const MethodArg& arg) {
    for (auto& c : object.components()) {
        const TypeInfo* info = Registry::OfObject(*c);
        if (!info) continue;
        // A match by name does not end the search: if that component lacks the method, later ones
        // are still tried.
        if (!componentType.empty() && info->name != componentType) continue;
        if (const MethodInfo* m = info->FindMethod(method)) {
            m->call(info->fromObject(c.get()), arg);
            // Leaving right after the call also means the loop does not go on over components that
            // the call may have changed.
            return true;
        }
    }
    return false;
}

void EventList::Invoke() const {
    const auto snapshot = bindings;  // a call may change the list it came from
    for (const EventBinding& b : snapshot) {
        SceneObject* target = b.target.get();
        // A binding without a target is passed over silently; only a missing method is worth a
        // warning.
        if (!target) continue;
        if (!CallMethod(*target, b.component, b.method, b.arg))
            Log::Warn("No method ", b.component, ".", b.method, " on '", target->name(), "'");
    }
}

void Codec<EventList>::Read(const json& j, EventList& v, ReadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error(std::string("expected a list of calls, found ") + JsonKind(j));
        return;
    }
    v.bindings.clear();
    // Sized before reading, since the fixup of each target keeps the address of its element.
    v.bindings.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.Enter(i);
        const json& b = j[i];
        EventBinding& out = v.bindings[i];
        if (!b.is_object() || !b.contains("method") || !b["method"].is_string()) {
            ctx.Error("a call needs a \"method\"");
            // The faulty call keeps its slot, so later entries stay at the index they have in the
            // JSON.
            continue;
        }
        out.method = b["method"].get<std::string>();
        out.component = b.value("component", "");
        if (b.contains("target")) {
            auto t = ctx.Enter("target");
            Codec<Ref<SceneObject>>::Read(b["target"], out.target, ctx);
        }
        if (b.contains("arg")) {
            const json& a = b["arg"];
            if (a.is_boolean()) out.arg = a.get<bool>();
            else if (int whole = 0; a.is_number_integer() && WholeNumberAs(a, whole)) out.arg = whole;
            else if (a.is_number()) {
                float f = 0;
                Codec<float>::Read(a, f, ctx);
                out.arg = f;
            } else if (a.is_string()) out.arg = a.get<std::string>();
            else ctx.Error("a call's \"arg\" is a number, a boolean or a string");
        }
    }
}

void Codec<EventList>::Write(const EventList& v, json& j, WriteContext& ctx) {
    j = json::array();
    for (const EventBinding& b : v.bindings) {
        json e = json::object();
        Codec<Ref<SceneObject>>::Write(b.target, e["target"], ctx);
        if (!b.component.empty()) e["component"] = b.component;
        e["method"] = b.method;
        std::visit(
            [&](auto&& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (!std::is_same_v<A, std::monostate>) e["arg"] = a;
            },
            b.arg);
        j.push_back(std::move(e));
    }
}

void Codec<EventList>::Copy(const EventList& s, EventList& d, CopyContext& ctx) {
    // Plain assignment brings over names and arguments, but leaves targets in the original tree
    // until the loop maps them.
    d.bindings = s.bindings;
    for (EventBinding& b : d.bindings) b.target.Reset(ctx.Map(b.target.get()));
}

}  // namespace engine
