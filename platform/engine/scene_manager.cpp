/*
 * Swaps scenes in two steps: LoadAsync only records a request, and a later Advance does the
 * teardown and runs the registered builder. The returned operation is shared with the caller, who
 * can hold activation back through allowSceneActivation and watch isDone.
 */
#include "platform/engine/scene_manager.h"

#include "platform/engine/world.h"

#include <spdlog/spdlog.h>

namespace quillet {

std::map<std::string, SceneManager::Builder>& SceneManager::Builders() {
    static std::map<std::string, Builder> builders;
    return builders;
}

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Builders().contains(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        spdlog::error("Scene '{}' is not registered; nothing was loaded", name);
        return nullptr;
    }
    if (pending) {
        spdlog::warn("Scene '{}' not loaded: scene '{}' is still loading", name, pending->sceneName);
        return nullptr;
    }
    pending = std::make_shared<AsyncOperation>();
    pending->sceneName = name;
    return pending;
}

void SceneManager::Advance() {
    if (!pending) return;
    // Builders are code, so loading itself is instant; activation still waits for its gate.
    pending->progress = 0.9f;
    if (pending->allowSceneActivation) Activate();
}

void SceneManager::Activate() {
    auto op = pending;
    if (!activeName.empty()) sceneUnloading.Emit(activeName);
    // Collected first, so the walk over rootObjects is over before Destroy is called.
    std::vector<GameObject*> leaving;
    for (auto& root : world.rootObjects)
        if (!root->dontDestroyOnLoad) leaving.push_back(root.get());
    for (auto* root : leaving) world.Destroy(root);
    world.FlushDestroyed();

    activeId = nextId++;
    activeName = op->sceneName;
    // Carries the new id only while the builder runs. Ids start at 1, so 0 means that no scene is
    // being built.
    world.buildingScene = activeId;
    auto builder = Builders()[op->sceneName];
    World::Guard(nullptr, "scene builder", builder);
    world.buildingScene = 0;

    op->progress = 1.0f;
    op->isDone = true;
    // Cleared before the event, so a sceneLoaded handler can already call LoadAsync; a
    // sceneUnloading handler is still refused.
    pending.reset();
    sceneLoaded.Emit(activeName);
}

}  // namespace quillet
