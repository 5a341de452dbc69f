#pragma once
#include <memory>

#include "platform/core/Object.h"

namespace engine {

// A weak handle: reads as null once its target has been destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.LifeHandle()), ptr_(other.Raw()) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? target->Life() : nullptr;
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    // True when a target was set, even if it has since been destroyed.
    bool WasSet() const { return life_ != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    const std::shared_ptr<LifeBlock>& LifeHandle() const { return life_; }
    T* Raw() const { return ptr_; }

private:
    std::shared_ptr<LifeBlock> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
