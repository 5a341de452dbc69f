#pragma once
#include <string>

#include "platform/core/Object.h"

namespace engine {

// Content read by name from Resources: settings assets, templates, meshes, materials, clips...
// Assets live until Resources::Clear(); plain pointers to them are safe meanwhile.
class Asset : public Object {
public:
    // The name it was loaded by ("Levels/Level 3"), empty for assets made in code.
    const std::string& resourceName() const { return resourceName_; }
    void SetResourceName(std::string name) { resourceName_ = std::move(name); }
    // Called once after its fields were read from content.
    virtual void OnLoaded() {}

private:
    std::string resourceName_;
};

}  // namespace engine
