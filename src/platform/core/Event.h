#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

// A multicast list of handlers. Invoke runs over the list as it was when the call began, so handlers may
// add or remove handlers (themselves included) while it runs. Handlers bound to an engine object are
// skipped once that object is destroyed.
template <class... Args> class Event {
public:
    using Token = uint64_t;

    template <class T> void Add(T* target, void (T::*method)(Args...)) {
        Handler h;
        h.target = target;
        h.type = std::type_index(typeid(T));
        h.key = KeyOf(method);
        if constexpr (std::is_base_of_v<Object, T>) h.life = target->Life();
        h.fn = [target, method](Args... args) { (target->*method)(args...); };
        Append(std::move(h));
    }

    template <class T> void Remove(T* target, void (T::*method)(Args...)) {
        const auto key = KeyOf(method);
        const std::type_index type(typeid(T));
        RemoveWhere([&](const Handler& h) { return h.target == target && h.type == type && h.key == key; });
    }

    Token Add(std::function<void(Args...)> fn) {
        Handler h;
        h.token = ++lastToken_;
        h.fn = std::move(fn);
        Append(std::move(h));
        return h.token;
    }
    void Remove(Token token) {
        RemoveWhere([&](const Handler& h) { return h.token == token; });
    }

    void Clear() { handlers_.reset(); }
    size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;  // keeps this list alive; edits during the call copy it first
        if (!snapshot) return;
        for (const Handler& h : *snapshot) {
            if (h.life && !h.life->object) continue;
            h.fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Handler {
        const void* target = nullptr;
        std::type_index type = std::type_index(typeid(void));
        MethodKey key{};
        Token token = 0;
        std::shared_ptr<LifeBlock> life;
        std::function<void(Args...)> fn;
    };
    using List = std::vector<Handler>;

    template <class M> static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    // Copy on write: a list that an Invoke is still walking is never changed in place.
    List& Writable() {
        if (!handlers_) handlers_ = std::make_shared<List>();
        else if (handlers_.use_count() > 1) handlers_ = std::make_shared<List>(*handlers_);
        return *handlers_;
    }
    void Append(Handler h) { Writable().push_back(std::move(h)); }
    template <class Pred> void RemoveWhere(Pred pred) {
        if (!handlers_) return;
        for (size_t i = handlers_->size(); i-- > 0;) {
            if (pred((*handlers_)[i])) {  // C# semantics: remove the last matching entry only
                List& list = Writable();
                list.erase(list.begin() + static_cast<long>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> handlers_;
    Token lastToken_ = 0;
};

}  // namespace engine
