#pragma once
// Scenes registered by name with a builder, loaded asynchronously: progress climbs to 0.9 and the
// scene waits there until allowSceneActivation; activation happens at the end of a frame, replacing
// every root object not kept by DontDestroyOnLoad.
#include "platform/engine/event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quillet {

class World;

struct AsyncOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Builders are shared by every world (registered once at start-up).
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    explicit SceneManager(World& world) : world(world) {}

    // Null (and an error line) for an unknown scene; null (and a warning) while another load runs.
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    bool IsLoading() const { return pending != nullptr; }
    const std::string& activeSceneName() const { return activeName; }
    int activeSceneId() const { return activeId; }

    // Raised after a scene was built and became active.
    Event<const std::string&> sceneLoaded;
    // Raised just before the old scene's objects are destroyed.
    Event<const std::string&> sceneUnloading;

    // Called by the world at the end of each frame.
    void Advance();

private:
    void Activate();
    static std::map<std::string, Builder>& Builders();

    World& world;
    std::shared_ptr<AsyncOperation> pending;
    std::string activeName;
    int activeId = 0;
    int nextId = 1;
};

}  // namespace quillet
