#pragma once
// Process-wide single instance of a scene component, reached through T::Instance(). The first access
// finds the component in the loaded scenes or creates it on an object of its own that survives scene
// loads. The instance is recorded before the component's creation step runs, so an access from
// inside that step returns it instead of creating a second one. Everything runs on the one thread of
// the frame loop, so no lock guards it.
#include "platform/engine/component.h"
#include "platform/engine/world.h"
#include "shell/lifetime/app_lifetime.h"
#include "shell/lifetime/type_label.h"

#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace quillet {

template <class T>
class Singleton : public Component {
public:
    // Null after the application began quitting and the instance was destroyed.
    static T* Instance();
    // The recorded instance as a weak handle: null when there is none. Reading it never creates one
    // (the run report reads totals this way); only Instance() records it.
    static inline Ref<T> instance;

protected:
    Singleton() = default;
    // Subclasses that override this call it too.
    void OnDestroy() override {
        // Only a real quit stops re-creation; a destroyed instance is otherwise made again on demand.
        if (AppLifetime::IsQuitting()) applicationIsQuitting = true;
    }

private:
    static T* FindInScenes();

    static inline bool applicationIsQuitting = false;
};

template <class T>
T* Singleton<T>::Instance() {
    if (applicationIsQuitting && AppLifetime::IsQuitting()) {
        spdlog::warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                     TypeLabel(typeid(T)));
        return nullptr;
    }
    if (T* recorded = instance.Get()) return recorded;
    if (T* found = FindInScenes()) {
        instance = found;
        return found;
    }
    // Inactive while the component is added, so its creation step waits until the instance is recorded.
    GameObject* object = World::Current().CreateObject("(Singleton) " + TypeLabel(typeid(T)));
    object->SetActive(false);
    T* created = object->AddComponent<T>();
    instance = created;
    World::Current().DontDestroyOnLoad(object);
    object->SetActive(true);
    return instance.Get();
}

template <class T>
T* Singleton<T>::FindInScenes() {
    std::vector<T*> found;
    for (auto& root : World::Current().roots())
        if (!root->IsMarkedDestroyed()) root->template GetComponentsInChildren<T>(found);
    if (found.size() > 1)
        spdlog::error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                      "Reopenning the scene might fix it.");
    return found.empty() ? nullptr : found.front();
}

}  // namespace quillet
