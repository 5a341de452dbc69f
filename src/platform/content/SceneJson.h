#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/Codec.h"
#include "platform/core/Scene.h"

namespace engine {

using json = nlohmann::json;

// Object descriptions in JSON:
//   {"name": "Gate", "tag": "Gate", "layer": "Gates", "active": true,
//    "position": [0, 0, 10], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Gate", "value": 3, "target": "pivot/front"}],
//    "children": [ ... ]}
// or a nested template with overrides:
//   {"template": "Props/Plank", "name": "Plank 2", "position": [1, 0, 4],
//    "components": [{"type": "HealthScript", "health": 30}],        // merged into the template's own
//    "overrides": {"pivot/front": {"active": false, "components": [...]}}}

// Builds one detached hierarchy; references are queued in ctx and resolved by the caller.
SceneObject* ReadObject(const json& j, ReadContext& ctx);
// Reads the fields present in `j` onto an existing component.
void ReadComponentFields(const json& j, Component& component, ReadContext& ctx);
// Reads a whole template file's root, resolves its references; null (and logged) on failure.
SceneObject* ReadTemplateRoot(const json& j, ReadContext& ctx);

json WriteObject(const SceneObject& object, WriteContext& ctx);
json WriteComponent(const Component& component, WriteContext& ctx);
// A scene file for the given roots.
json WriteScene(const std::vector<SceneObject*>& roots);
// A template file for the given root.
json WriteTemplate(const SceneObject& root);

// Objects and arrays inside one another in a content file; children nest two levels per object.
inline constexpr size_t kMaxContentDepth = 100;

// Reads a JSON file; null json (and a logged error naming the file and the JSON path) when it is missing,
// not a regular file, malformed, nested deeper than kMaxContentDepth or holds a number too large for a double.
json ReadJsonFile(const std::string& path);
bool WriteJsonFile(const std::string& path, const json& j);

// The engine's scene loader over JSON scene files ({"type": "Scene", "objects": [...]}).
class JsonSceneLoader : public SceneLoader {
public:
    std::unique_ptr<SceneBuilder> Begin(const std::string& path) override;
};

// Points the engine at a content folder: Resources root, build.json's scene list, layer and tag names.
// Returns false (logged) when build.json cannot be read.
bool MountContent(const std::string& contentDirectory);
const std::string& ContentRoot();

}  // namespace engine
