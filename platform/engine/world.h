#pragma once
// The world: the object tree of the loaded scenes, the frame phases, the clocks, the running
// sequences and the destroy queue. One world is current at a time (the app's, or a test's).
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/sequence.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class SceneManager;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // Creates an active object under `parent` (null: a root of the scene being built or shown).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Marks at once (Refs read null, sequences, tweens and updates stop, OnDisable/OnDestroy run);
    // the memory is freed at the end of the frame. Harmless twice.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void Destroy(GameObject* object, float delaySeconds);  // game time
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    // Active objects only, through every loaded scene.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return rootObjects; }

    // One frame: clocks, fixed steps, Start, Update, sequences, tweens, timers, scene change, free.
    void Step(float realSeconds);
    void AdvanceTime(float realSeconds);
    void RunFrame();
    TimeState& time() { return clock; }
    const TimeState& time() const { return clock; }

    // Layout rectangle of root objects (the canvas), in reference units.
    Rect canvasRect{0, 0, 1080, 1920};
    SceneManager& scenes() { return *sceneManager; }
    TweenService& tweens() { return *tweenService; }

    // Hooks the frame loop calls, in phase order (physics, tweens, audio, commit ...).
    std::vector<std::function<void()>> fixedStepHooks;
    std::vector<std::function<void()>> lateFrameHooks;

    // True when something scheduled is due soon (a sequence or timer waits on time): the loop may
    // sleep until the next event only when this is false.
    bool HasPendingWork() const;
    std::size_t liveSequenceCount() const;

    // Runs a callback of `component`, logging an exception as an error naming it, never rethrowing.
    static void Guard(const Object* context, const char* what, const std::function<void()>& call);

    // --- used by GameObject, Component and the sequence awaiters ---
    void OnComponentAdded(Component* component);
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component);
    void SetObjectActive(GameObject* object, bool active);
    std::shared_ptr<SequenceState> StartSequence(Component* owner, Sequence sequence);
    void StopSequencesOf(const Component* owner);
    void StopSequence(const std::shared_ptr<SequenceState>& state);
    void Reparent(GameObject* object, GameObject* newParent);
    int buildingScene = 0;

private:
    friend class SceneManager;
    // OnTransformParentChanged of the active components of `object` and everything below it.
    void NotifyParentChanged(GameObject& object);
    void MarkDestroyed(GameObject* object);
    void MarkComponentDestroyed(Component* component);
    void DrainStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void ResumeSequences();
    void RunTimers();
    void FlushDestroyed();
    void Resume(SequenceState& state);
    void DestroySequence(SequenceState& state);
    void Compact(std::vector<Component*>& list, bool fixed);

    TimeState clock;
    float fixedAccumulator = 0;
    std::vector<std::unique_ptr<GameObject>> rootObjects;
    std::vector<Component*> updateList;
    std::vector<Component*> fixedList;
    bool updateListDirty = false;
    bool fixedListDirty = false;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Component>> startBatch;  // the part of the queue being started
    std::vector<GameObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
    struct Timer {
        Ref<GameObject> object;
        float remaining;
    };
    std::vector<Timer> timers;
    std::vector<std::shared_ptr<SequenceState>> sequences;
    std::unique_ptr<SceneManager> sceneManager;
    std::unique_ptr<TweenService> tweenService;
    World* previous = nullptr;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (auto& root : rootObjects)
        if (!root->IsMarkedDestroyed())
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Shorthands game code uses.
inline GameObject* CreateObject(std::string name, GameObject* parent = nullptr) {
    return World::Current().CreateObject(std::move(name), parent);
}
inline void Destroy(GameObject* object) { World::Current().Destroy(object); }
inline void Destroy(GameObject* object, float delaySeconds) { World::Current().Destroy(object, delaySeconds); }
inline void Destroy(Component* component) { World::Current().Destroy(component); }
inline void DestroyImmediate(GameObject* object) { World::Current().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
inline GameObject* Find(std::string_view name) { return World::Current().Find(name); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace quillet
