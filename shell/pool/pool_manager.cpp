/*
 * Maps template names to pools through one static list of weak handles and forwards spawns and
 * returns to the pool concerned. A pool enters the list from its own creation step and leaves it
 * when destroyed, so CreatePool does not register anything itself. Spawning goes by template name,
 * while returning asks the pools in turn which of them has the instance out.
 */
#include "shell/pool/pool_manager.h"

#include "platform/engine/world.h"
#include "shell/pool/pool.h"

#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

namespace quillet {
namespace {

struct Entry {
    std::string templateName;
    Ref<Pool> pool;
};

// Static, like the pools' registry must be: it outlives scenes. Entries of destroyed pools are
// removed by the pools themselves; a stale one is skipped.
std::vector<Entry>& Pools() {
    // Built on first use, so it is ready however early a pool registers.
    static std::vector<Entry> pools;
    return pools;
}

Entry* FindEntry(std::string_view templateName) {
    // An entry whose pool is gone does not match, which leaves its template free for a new pool.
    for (auto& entry : Pools())
        if (entry.pool && entry.templateName == templateName) return &entry;
    return nullptr;
}

}  // namespace

Pool* PoolManager::CreatePool(std::string_view templateName, int preLoad, bool limit, int maxCount) {
    if (FindEntry(templateName)) {
        spdlog::error("Pool Manager already contains Pool for template: {}", templateName);
        return nullptr;
    }
    GameObject* object = CreateObject("Pool " + std::string(templateName));
    // Adding the component to the active object runs the pool's Awake, which registers it through
    // Add and preloads before this returns.
    return object->AddComponent<Pool>(PoolDef{std::string(templateName), preLoad, limit, maxCount});
}

void PoolManager::Add(Pool* pool) {
    if (pool->templateName().empty()) {
        spdlog::error("Template of pool: {} is empty! Can't add pool to Pools Dictionary.", pool->name());
        return;
    }
    // The first pool registered for a template stays; a second one is refused with an error.
    if (FindEntry(pool->templateName())) {
        spdlog::error("Pool with template {} has already been added to Pools Dictionary.", pool->templateName());
        return;
    }
    // Dead entries are cleared out here, so they do not pile up.
    std::erase_if(Pools(), [](const Entry& e) { return !e.pool; });
    Pools().push_back({pool->templateName(), Ref<Pool>(pool)});
}

GameObject* PoolManager::Spawn(std::string_view templateName, Vector2 position, float rotation) {
    Entry* entry = FindEntry(templateName);
    Pool* pool = entry ? entry->pool.Get() : nullptr;
    if (!pool) {
        spdlog::info("Template not found in existing pool: {} New Pool has been created.", templateName);
        // The new pool starts empty and without a limit, so the spawn below makes its first copy.
        pool = CreatePool(templateName, 0, false, 0);
        if (!pool) return nullptr;
    }
    return pool->Spawn(position, rotation);
}

void PoolManager::Despawn(GameObject* instance, float time) {
    // An instance that is not handed out, such as one already returned, ends here after GetPool's
    // error.
    Pool* pool = GetPool(instance);
    if (!pool) return;
    if (time > 0)
        pool->Despawn(instance, time);
    else
        pool->Despawn(instance);
}

Pool* PoolManager::GetPool(const GameObject* instance) {
    // Searches the active list of each pool until one matches, so the cost grows with the number
    // of instances out.
    for (auto& entry : Pools())
        if (Pool* pool = entry.pool.Get(); pool && pool->HoldsActive(instance)) return pool;
    spdlog::error("PoolManager couldn't find Pool for instance: {}", instance ? instance->name() : "null");
    return nullptr;
}

void PoolManager::DestroyAllInactive(bool limitToPreLoad) {
    // Index loop: destroying instances may run callbacks that register pools.
    for (std::size_t i = 0; i < Pools().size(); ++i)
        if (Pool* pool = Pools()[i].pool.Get()) pool->DestroyUnused(limitToPreLoad);
}

Pool* PoolManager::Find(std::string_view templateName) {
    Entry* entry = FindEntry(templateName);
    return entry ? entry->pool.Get() : nullptr;
}

void PoolManager::Remove(const Pool* pool) {
    // Matches by pointer and also drops entries whose handle is already empty.
    std::erase_if(Pools(), [pool](const Entry& e) { return !e.pool || e.pool.Get() == pool; });
}

// Empties the registry only; the pools and their instances are not destroyed here.
void PoolManager::Clear() { Pools().clear(); }

std::size_t PoolManager::Count() {
    std::size_t n = 0;
    // Counts live pools, so the result can be smaller than the list.
    for (auto& entry : Pools()) n += static_cast<bool>(entry.pool);
    return n;
}

}  // namespace quillet
