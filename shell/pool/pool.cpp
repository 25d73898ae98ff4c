/*
 * Hands out copies of one template and takes them back for reuse. A copy's handle sits in the
 * active list while it is out and in the inactive list while it waits; Spawn and Despawn move it
 * between them and tell its listeners. Each hand-out gets a fresh number, by which a delayed
 * return recognises whether its instance is still in the same use. SetUp registers the pool and
 * fills it in advance, and OnDestroy takes it off the register.
 */
#include "shell/pool/pool.h"

#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "shell/pool/pool_listener.h"
#include "shell/pool/pool_manager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {
namespace {

// Calls the handler on the instance and its active children; index loops, because a handler may add
// components or children.
template <class Call>
void Broadcast(GameObject& object, const Call& call) {
    // Inactive objects are skipped with their whole subtree, so callers must broadcast while the
    // instance is active.
    if (object.IsMarkedDestroyed() || !object.activeInHierarchy()) return;
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        if (component->IsMarkedDestroyed()) continue;
        if (auto* listener = component->As<PoolListener>()) call(*listener);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Broadcast(*object.GetChild(i), call);
}

}  // namespace

bool Pool::HoldsActive(const GameObject* instance) const { return FindActive(instance) != nullptr; }

const Pool::Handed* Pool::FindActive(const GameObject* instance) const {
    if (!instance) return nullptr;
    for (const auto& handed : active)
        if (handed.instance.Get() == instance) return &handed;
    return nullptr;
}

void Pool::SetUp() {
    if (def.templateName.empty()) return;
    PoolManager::Add(this);
    PreLoad();
}

GameObject* Pool::MakeCopy() {
    GameObject* copy = Resources::Instantiate(def.templateName, &gameObject());
    if (!copy) return nullptr;
    // Numbered from the count before the copy joins a list: the first copy ends in "001".
    copy->SetName(copy->name() + fmt::format("{:03}", totalCount() + 1));
    return copy;
}

void Pool::PreLoad() {
    if (def.templateName.empty()) {
        spdlog::warn("Template in pool empty! No Preload happening. Please check references.");
        return;
    }
    // Tops the pool up instead of adding a fixed number: with 2 copies present and a preLoad of 5,
    // it makes 3.
    while (totalCount() < def.preLoad) {
        GameObject* copy = MakeCopy();
        if (!copy) return;  // the resource is missing; Instantiate said so
        copy->transform().SetPosition({0, 0});
        copy->transform().localRotation = 0;
        copy->SetActive(false);
        inactive.emplace_back(copy);
    }
    // Room to hand out every preloaded copy at once: a spawn from them allocates nothing.
    active.reserve(static_cast<std::size_t>(totalCount()));
}

GameObject* Pool::Spawn(Vector2 position, float rotation) {
    // Instances destroyed by someone else are no longer ours to hand out.
    std::erase_if(inactive, [](const Ref<GameObject>& ref) { return !ref; });
    GameObject* instance = nullptr;
    if (inactive.empty()) {
        // The limit is tested only when a new copy would be needed: with a maxCount of 3, none
        // waiting and 3 out, the caller gets null and must cope with it.
        if (def.limit && activeCount() >= def.maxCount) return nullptr;
        instance = MakeCopy();
        if (!instance) return nullptr;
    } else {
        // Taken from the front while returns join the back, so the copy that has waited longest
        // goes out first.
        instance = inactive.front().Get();
        inactive.erase(inactive.begin());
    }
    instance->transform().SetPosition(position);
    instance->transform().localRotation = rotation;
    if (instance->parent() != &gameObject()) instance->SetParent(&gameObject());
    active.push_back({Ref<GameObject>(instance), ++handOuts});
    // Position, parent and list entry are in place before activation, and activation comes before
    // the broadcast, which would skip an inactive instance.
    instance->SetActive(true);
    Broadcast(*instance, [](PoolListener& listener) { listener.OnSpawn(); });
    return instance;
}

// Only an instance this pool has out is accepted; null, a foreign object or a second return ends
// in the warning and changes nothing.
void Pool::Despawn(GameObject* instance) {
    auto it = std::find_if(active.begin(), active.end(),
                           [instance](const Handed& h) { return instance && h.instance.Get() == instance; });
    if (it == active.end()) {
        spdlog::warn("Can't despawn - Instance not found: {} in Pool {}", instance ? instance->name() : "null", name());
        return;
    }
    if (instance->parent() != &gameObject()) instance->SetParent(&gameObject());
    // The lists change before the listeners run, so a handler that returns the same instance again
    // gets the warning, not a second entry.
    active.erase(it);
    inactive.emplace_back(instance);
    Broadcast(*instance, [](PoolListener& listener) { listener.OnDespawn(); });
    instance->SetActive(false);
}

// A time of 0 or less returns the instance within this call; otherwise the request remembers the
// current hand-out number and waits in a sequence.
void Pool::Despawn(GameObject* instance, float time) {
    if (time <= 0) return Despawn(instance);
    const Handed* handed = FindActive(instance);
    if (!handed) {
        spdlog::warn("Can't despawn - Instance not found: {} in Pool {}", instance ? instance->name() : "null", name());
        return;
    }
    StartSequence(DespawnLater({handed->instance, Time::time() + time, handed->handOut}));
}

// Waits frame by frame and gives up once the instance is destroyed, returned or inactive. If it
// went out as number 7, came back and went out again as 8, a request holding 7 no longer matches
// and leaves it alone. The request is a by-value parameter, so it lives in the coroutine's frame
// across the waits.
Sequence Pool::DespawnLater(PoolTimeObject request) {
    auto stillOut = [this, &request] {
        const Handed* handed = FindActive(request.instance.Get());
        return handed && handed->handOut == request.handOut && request.instance->activeInHierarchy();
    };
    while (stillOut() && Time::time() < request.time) co_await NextFrame();
    // Returned by someone else meanwhile (and maybe handed out again): that is not ours to return.
    if (stillOut()) Despawn(request.instance.Get());
}

// Trims waiting copies only, from the back; those handed out are untouched. With 8 waiting and a
// preLoad of 5, the limited form destroys 3 and the other form all 8.
void Pool::DestroyUnused(bool limitToPreLoad) {
    const std::size_t keep = limitToPreLoad ? static_cast<std::size_t>(std::max(def.preLoad, 0)) : 0;
    while (inactive.size() > keep) {
        if (GameObject* instance = inactive.back().Get()) World::Current().Destroy(instance);
        inactive.pop_back();
    }
}

// Drops the handles without destroying instances through them, then unregisters the pool.
void Pool::OnDestroy() {
    active.clear();
    inactive.clear();
    PoolManager::Remove(this);
}

}  // namespace quillet
