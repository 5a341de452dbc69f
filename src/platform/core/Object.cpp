/*
 * Numbers objects from 1 and, on destruction, clears the life block unless it belongs to an owner.
 */
#include "platform/core/Object.h"

namespace engine {
namespace {
uint64_t nextId = 1;
}

Object::Object() : id_(nextId++), life_(std::make_shared<LifeBlock>()) { life_->object = this; }

Object::~Object() {
    if (life_ && life_->object == this) life_->object = nullptr;
}

}  // namespace engine
