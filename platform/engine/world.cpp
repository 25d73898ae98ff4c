/*
 * Drives a tree of game objects frame by frame. AdvanceTime sets the clock that the phases in
 * RunFrame read, which is why Step calls it first. A component enters the loop through
 * ActivateComponent, which lists it for updates and queues its Start, and leaves it through
 * DeactivateComponent. Destruction has two halves: marking runs the callbacks and cuts references,
 * then FlushDestroyed frees the memory, so raw pointers in the lists stay valid until that flush.
 */
#include "platform/engine/world.h"

#include "platform/engine/component.h"
#include "platform/engine/scene_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cxxabi.h>

namespace quillet {
namespace {
World* current = nullptr;
// With the default clock a full 0.1 s frame needs 5 steps of 0.02 s; at fast-forward x3 it would
// need 15 and is cut to 8.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// Saves the world that was current before the body replaces it. The destructor puts it back, so
// nested worlds must be destroyed in reverse order of creation.
World::World()
    : sceneManager(std::make_unique<SceneManager>(*this)), tweenService(std::make_unique<TweenService>()), previous(current) {
    current = this;
}

World::~World() {
    tweenService->Clear();
    for (auto& s : sequences) DestroySequence(*s);
    sequences.clear();
    // Marking runs OnDisable and OnDestroy while the whole tree is still allocated and this world
    // is still current. The destroy queues hold raw pointers, so they are emptied before the roots
    // are freed.
    for (auto& root : rootObjects) MarkDestroyed(root.get());
    destroyedObjects.clear();
    destroyedComponents.clear();
    rootObjects.clear();
    current = previous;
}

World& World::Current() { return *current; }
bool World::HasCurrent() { return current != nullptr; }

void World::Guard(const Object* context, const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        // A null context is allowed: both casts then give null and the plain message is logged.
        if (auto* c = dynamic_cast<const Component*>(context))
            spdlog::error("{} of {} on '{}' failed: {}", what, c->TypeName(), c->name(), e.what());
        else if (auto* o = dynamic_cast<const GameObject*>(context))
            spdlog::error("{} on '{}' failed: {}", what, o->name(), e.what());
        else
            spdlog::error("{} failed: {}", what, e.what());
    }
}

// ---- objects ----

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto* object = new GameObject(*this, std::move(name));
    if (parent) {
        object->parentObject = parent;
        object->scene = parent->scene;
        parent->children.emplace_back(object);
        object->isActiveInHierarchy = parent->isActiveInHierarchy;
    } else {
        // A buildingScene of 0 means that no scene is being built, so the new root joins the
        // active scene.
        object->scene = buildingScene ? buildingScene : sceneManager->activeSceneId();
        rootObjects.emplace_back(object);
        object->isActiveInHierarchy = true;
    }
    return object;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parentObject) object = object->parentObject;
    object->dontDestroyOnLoad = true;
}

void World::Reparent(GameObject* object, GameObject* newParent) {
    if (!object || object->IsMarkedDestroyed() || object->parentObject == newParent) return;
    if (newParent && (newParent == object || newParent->IsChildOf(object))) {
        spdlog::error("'{}' cannot become a child of its own descendant '{}'", object->name(), newParent->name());
        return;
    }
    auto& from = object->parentObject ? object->parentObject->children : rootObjects;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == object; });
    // Ownership has to leave the slot before the erase, or erasing it would free the object being
    // moved.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    object->parentObject = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(owned));
        object->scene = newParent->scene;
    } else {
        rootObjects.push_back(std::move(owned));
    }
    const bool parentActive = !newParent || newParent->isActiveInHierarchy;
    // The active state is settled before the notification, so the callbacks see the object as it
    // stands under its new parent.
    object->RefreshHierarchyActive(parentActive);
    NotifyParentChanged(*object);
}

void World::NotifyParentChanged(GameObject& object) {
    // An inactive object ends the walk for its whole subtree, since nothing below it can be active
    // in the hierarchy.
    if (!object.isActiveInHierarchy) return;
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < object.componentList.size(); ++i)
        if (Component* c = object.componentList[i].get(); c->enabledCalled)
            Guard(c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
    for (std::size_t i = 0; i < object.children.size(); ++i) NotifyParentChanged(*object.children[i]);
}

void World::SetObjectActive(GameObject* object, bool active) {
    if (object->isActive == active) return;
    object->isActive = active;
    const bool parentActive = !object->parentObject || object->parentObject->isActiveInHierarchy;
    object->RefreshHierarchyActive(parentActive);
}

void World::OnComponentAdded(Component* component) {
    if (component->gameObject().activeInHierarchy()) ActivateComponent(component);
}

void World::ActivateComponent(Component* c) {
    if (c->IsMarkedDestroyed()) return;
    if (!c->awoken) {
        // Set before the call, so an activation triggered from inside Awake does not run Awake
        // again.
        c->awoken = true;
        Guard(c, "Awake", [c] { c->Awake(); });
        // Awake may have destroyed the component or switched its object off; OnEnable must not
        // follow then.
        if (c->IsMarkedDestroyed() || !c->gameObject().activeInHierarchy()) return;
    }
    if (!c->isEnabled || c->enabledCalled) return;
    c->enabledCalled = true;
    // The index is the component's own slot in the list, with -1 for unlisted. It prevents a
    // double entry and lets DeactivateComponent clear the slot without a search.
    if (c->wantsUpdate && c->updateIndex < 0) {
        c->updateIndex = static_cast<int>(updateList.size());
        updateList.push_back(c);
    }
    if (c->wantsFixedUpdate && c->fixedIndex < 0) {
        c->fixedIndex = static_cast<int>(fixedList.size());
        fixedList.push_back(c);
    }
    // A component disabled and enabled again before its first Start is queued twice; DrainStarts
    // skips the second entry.
    if (!c->started) startQueue.emplace_back(c);
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
}

void World::DeactivateComponent(Component* c) {
    if (!c->enabledCalled) return;
    c->enabledCalled = false;
    if (c->updateIndex >= 0) {
        // The slot is nulled, not erased, because RunUpdates may be walking the list and the other
        // components' stored indexes must stay right. Compact closes the gap later.
        updateList[c->updateIndex] = nullptr;
        c->updateIndex = -1;
        updateListDirty = true;
    }
    if (c->fixedIndex >= 0) {
        fixedList[c->fixedIndex] = nullptr;
        c->fixedIndex = -1;
        fixedListDirty = true;
    }
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::Destroy(GameObject* object) {
    if (!object || object->IsMarkedDestroyed()) return;
    MarkDestroyed(object);
    destroyedObjects.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->IsMarkedDestroyed()) return;
    MarkComponentDestroyed(component);
    destroyedComponents.push_back(component);
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->IsMarkedDestroyed()) return;
    if (delaySeconds <= 0) return Destroy(object);
    // The timer holds a Ref, so an object destroyed before the delay ends reads null and its timer
    // is dropped.
    timers.push_back({Ref<GameObject>(object), delaySeconds});
}

void World::DestroyImmediate(GameObject* object) {
    // The flush frees everything queued so far, not just this object.
    Destroy(object);
    FlushDestroyed();
}

void World::MarkComponentDestroyed(Component* c) {
    if (c->IsMarkedDestroyed()) return;
    // Sequences stop first so that no step runs on a component being torn down, and OnDisable
    // comes before OnDestroy. A component that never awoke gets no OnDestroy. Its references are
    // cut last, after both callbacks.
    StopSequencesOf(c);
    DeactivateComponent(c);
    if (c->awoken) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->InvalidateRefs();
}

void World::MarkDestroyed(GameObject* object) {
    if (object->IsMarkedDestroyed()) return;
    // Unlike a component, an object is marked before any callback runs, so a second Destroy on it
    // from inside one returns early. Children are torn down before the object's own components.
    object->InvalidateRefs();
    for (auto& child : object->children) MarkDestroyed(child.get());
    for (auto& c : object->componentList) MarkComponentDestroyed(c.get());
}

void World::FlushDestroyed() {
    // Destroy callbacks may destroy more; loop until nothing new is marked.
    while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
        // The batch is moved out because freeing these may queue more; those wait for the next
        // turn of the outer loop.
        auto components = std::move(destroyedComponents);
        destroyedComponents.clear();
        for (auto* c : components) {
            auto& owner = c->gameObject();
            if (owner.IsMarkedDestroyed()) continue;  // freed with its object below
            std::erase_if(owner.componentList, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyedObjects);
        destroyedObjects.clear();
        // Free only the top-most marked objects; marked descendants go with them.
        std::vector<GameObject*> tops;
        // The tops are picked before anything is freed, because this walk reads parent pointers.
        // If a parent and its child are both queued, only the parent is a top; erasing it frees
        // the child too.
        for (auto* o : objects) {
            bool ancestorMarked = false;
            for (auto* p = o->parentObject; p; p = p->parentObject) ancestorMarked |= p->IsMarkedDestroyed();
            if (!ancestorMarked) tops.push_back(o);
        }
        for (auto* o : tops) {
            auto& from = o->parentObject ? o->parentObject->children : rootObjects;
            std::erase_if(from, [o](auto& p) { return p.get() == o; });
        }
    }
}

GameObject* World::Find(std::string_view name) const {
    std::vector<const GameObject*> stack;
    // Pushing in reverse makes the stack pop in list order, so the first match is the one found
    // parent first, then children from first to last.
    for (auto it = rootObjects.rbegin(); it != rootObjects.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        if (o->IsMarkedDestroyed() || !o->activeInHierarchy()) continue;
        if (o->name() == name) return const_cast<GameObject*>(o);
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// ---- frame ----

void World::Step(float realSeconds) {
    AdvanceTime(realSeconds);
    RunFrame();
}

void World::AdvanceTime(float realSeconds) {
    // With the default cap a hitch of 0.5 s counts as 0.1 s; at fast-forward x2 deltaTime is then
    // 0.2. Only realtimeSinceStartup takes the full 0.5.
    const float dt = std::clamp(realSeconds, 0.0f, clock.maximumDeltaTime);
    ++clock.frameCount;
    clock.unscaledDeltaTime = dt;
    clock.deltaTime = dt * clock.timeScale * clock.fastForward;
    clock.unscaledTime += dt;
    clock.time += clock.deltaTime;
    clock.realtimeSinceStartup += realSeconds;
}

void World::RunFrame() {
    RunFixedUpdates();
    DrainStarts();
    RunUpdates();
    ResumeSequences();
    tweenService->Advance(clock.deltaTime, clock.unscaledDeltaTime);
    for (auto& hook : lateFrameHooks) hook();
    RunTimers();
    sceneManager->Advance();
    FlushDestroyed();
}

void World::RunFixedUpdates() {
    fixedAccumulator += clock.deltaTime;
    int steps = 0;
    // The remainder carries over: from an empty accumulator, a scaled delta of 0.05 with a step of
    // 0.02 runs two steps and leaves 0.01 for the next frame.
    while (fixedAccumulator >= clock.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator -= clock.fixedDeltaTime;
        ++steps;
        // Taken before the loop, so a component listed during this step waits for the next one.
        const std::size_t count = fixedList.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = fixedList[i];
            if (!c) continue;
            Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
            // The flag may turn false during the call, which unlists the component. The index is
            // checked as well because the call may have disabled it and cleared the slot already.
            if (!c->wantsFixedUpdate && c->fixedIndex >= 0) {
                fixedList[c->fixedIndex] = nullptr;
                c->fixedIndex = -1;
                fixedListDirty = true;
            }
        }
        for (auto& hook : fixedStepHooks) hook();
    }
    // Reaching the cap discards the leftover time, so the simulation falls behind instead of
    // catching up over later frames.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator = 0;  // don't spiral after a long hitch
    if (fixedListDirty) Compact(fixedList, true);
}

void World::DrainStarts() {
    // Start() of a new component may create more components; drain until none appear. The queue and
    // the batch swap buffers instead of moving one away, so both keep their capacity: queueing a
    // component (a pooled copy enabled again, say) allocates nothing once the buffers have grown.
    while (!startQueue.empty()) {
        startBatch.swap(startQueue);
        for (auto& ref : startBatch) {
            Component* c = ref.Get();
            // Since being queued, the component may have been destroyed, started through an
            // earlier entry or disabled. A disabled one is queued again when it is next enabled.
            if (!c || c->started || !c->enabledCalled) continue;
            c->started = true;
            Guard(c, "Start", [c] { c->Start(); });
        }
        startBatch.clear();
    }
}

void World::RunUpdates() {
    const std::size_t count = updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList[i];
        // A component enabled after DrainStarts has not had its Start yet, so its first Update
        // waits for a later frame.
        if (!c || !c->started) continue;
        Guard(c, "Update", [c] { c->Update(); });
        if (!c->wantsUpdate && c->updateIndex >= 0) {
            updateList[c->updateIndex] = nullptr;
            c->updateIndex = -1;
            updateListDirty = true;
        }
    }
    if (updateListDirty) Compact(updateList, false);
}

// Packs the list in place, keeping its order and rewriting each survivor's stored index: in [A,
// null, C], C moves to slot 1 and its index becomes 1. It runs after the update loops, since
// moving entries during one would skip or repeat components.
void World::Compact(std::vector<Component*>& list, bool fixed) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[out] = list[i];
        (fixed ? list[out]->fixedIndex : list[out]->updateIndex) = static_cast<int>(out);
        ++out;
    }
    list.resize(out);
    (fixed ? fixedListDirty : updateListDirty) = false;
}

void World::RunTimers() {
    for (auto& t : timers) {
        if (!t.object) continue;
        t.remaining -= clock.deltaTime;
        if (t.remaining <= 0) {
            Destroy(t.object.Get());
            t.object.Reset();
        }
    }
    // Removes timers that have just fired, whose Ref was reset above, along with those whose
    // object was destroyed some other way.
    std::erase_if(timers, [](const Timer& t) { return !t.object; });
}

bool World::HasPendingWork() const {
    if (!startQueue.empty() || sceneManager->IsLoading()) return true;
    if (!timers.empty() || tweenService->ActiveCount() > 0) return true;
    for (auto& s : sequences)
        if (!s->done) return true;
    return false;
}

std::size_t World::liveSequenceCount() const {
    std::size_t n = 0;
    // Adds 1 for each unfinished entry; finished ones may still be in the list.
    for (auto& s : sequences) n += !s->done;
    return n;
}

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is released with free, which accepts
    // the null left by a failure. The name was copied before this.
    std::free(demangled);
    // Keeps what follows the last "::", so quillet::Component would give Component.
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

}  // namespace quillet
