#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: an ordered list of root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<SceneObject*>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // First root of that name, or null.
    SceneObject* FindRoot(const std::string& name) const;

private:
    friend class Engine;
    friend class Transform;
    std::string name_;
    int buildIndex_;
    std::vector<SceneObject*> roots_;
};

// One scene being built by the content layer; objects are made outside the world and enter it at Finish.
class SceneBuilder {
public:
    virtual ~SceneBuilder() = default;
    // Builds up to `budget` more objects; returns the fraction done, 1 when all are built.
    virtual float Step(int budget) = 0;
    // The roots built, in order; the engine puts them in the scene and activates them.
    virtual std::vector<SceneObject*> TakeRoots() = 0;
};

class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    // Null when the scene cannot be read (the loader reports why).
    virtual std::unique_ptr<SceneBuilder> Begin(const std::string& path) = 0;
};

// A background load: progress grows to 0.9 while building and reaches 1 when the scene is active.
struct AsyncLoad {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
};

class SceneManager {
public:
    static void SetBuildScenes(std::vector<std::string> paths);
    static int sceneCountInBuildSettings();
    static const std::string& ScenePath(int buildIndex);
    static void SetLoader(SceneLoader* loader);

    // Replaces the loaded scenes (the persistent one stays) at the end of this frame.
    static void LoadScene(int buildIndex);
    // Builds the scene over the next frames, then replaces the loaded scenes.
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    // Loads now, replacing the loaded scenes; use outside the frame loop (start-up, tests, tools).
    static Scene* LoadSceneNow(int buildIndex);
    static Scene* LoadScenePathNow(const std::string& path, int buildIndex = -1);

    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* CreateScene(const std::string& name);
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenes();  // load order, the persistent scene last
};

}  // namespace engine
