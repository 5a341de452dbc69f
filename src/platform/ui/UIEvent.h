#pragma once
#include <functional>

#include "platform/content/EventList.h"
#include "platform/core/Event.h"

namespace engine {

// A control's notification: calls bound in content (`persistent`, each with its own fixed argument) and
// listeners added in code, which get the value.
template <class... Args> struct UIEvent {
    EventList persistent;
    Event<Args...> listeners;

    typename Event<Args...>::Token AddListener(std::function<void(Args...)> fn) { return listeners.Add(std::move(fn)); }
    void RemoveListener(typename Event<Args...>::Token token) { listeners.Remove(token); }
    void RemoveAllListeners() { listeners.Clear(); }
    void Invoke(Args... args) {
        persistent.Invoke();
        listeners.Invoke(args...);
    }
};

template <class... Args> struct Codec<UIEvent<Args...>> {
    static void Read(const json& j, UIEvent<Args...>& v, ReadContext& ctx) {
        Codec<EventList>::Read(j, v.persistent, ctx);
    }
    static void Write(const UIEvent<Args...>& v, json& j, WriteContext& ctx) {
        Codec<EventList>::Write(v.persistent, j, ctx);
    }
    static void Copy(const UIEvent<Args...>& s, UIEvent<Args...>& d, CopyContext& ctx) {
        Codec<EventList>::Copy(s.persistent, d.persistent, ctx);
    }
};

}  // namespace engine
