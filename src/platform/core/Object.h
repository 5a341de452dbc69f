#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeBlock {
    Object* object = nullptr;
};

// Base of everything the engine owns and hands out by weak reference.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t InstanceId() const { return id_; }
    const std::shared_ptr<LifeBlock>& Life() const { return life_; }
    // False once the object has been destroyed (handles then read as null).
    bool Alive() const { return life_->object != nullptr; }

protected:
    // Objects that live inside another one (a transform in its scene object) share their owner's life.
    void ShareLife(const Object& owner) { life_ = owner.life_; }
    void Kill() { life_->object = nullptr; }
    friend class Engine;

private:
    std::string name_;
    uint64_t id_;
    std::shared_ptr<LifeBlock> life_;
};

}  // namespace engine
