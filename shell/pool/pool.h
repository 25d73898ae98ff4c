#pragma once
// An object pool: owns the instances of one template (a resource name) and hands them out and takes
// them back instead of creating and destroying them. Every instance is a child of the pool's object
// while it belongs to the pool, and is active exactly while it is handed out.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "shell/pool/pool_time_object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

struct PoolDef {
    // Resource name of the template that the pool copies, and its key in the pool registry.
    std::string templateName;
    int preLoad = 0;   // instances created in advance
    bool limit = false;
    int maxCount = 0;  // with limit, the most instances handed out at once
};

class Pool final : public Component {
public:
    Pool() = default;
    explicit Pool(PoolDef def) : def(std::move(def)) {}

    const PoolDef& settings() const { return def; }
    const std::string& templateName() const { return def.templateName; }
    int totalCount() const { return static_cast<int>(active.size() + inactive.size()); }
    int activeCount() const { return static_cast<int>(active.size()); }
    int inactiveCount() const { return static_cast<int>(inactive.size()); }
    bool HoldsActive(const GameObject* instance) const;

    // Registers the pool and preloads; nothing without a template.
    void SetUp();
    void PreLoad();
    // Null when the limit is reached. `position` is in canvas (world) units, `rotation` in degrees.
    GameObject* Spawn(Vector2 position, float rotation);
    void Despawn(GameObject* instance);
    // After `time` seconds of game time; at once when `time` is 0 or less.
    void Despawn(GameObject* instance, float time);
    // Destroys the inactive instances; with limitToPreLoad the first preLoad of them stay.
    void DestroyUnused(bool limitToPreLoad);

protected:
    void Awake() override { SetUp(); }
    void OnDestroy() override;

private:
    struct Handed {
        Ref<GameObject> instance;
        std::uint64_t handOut;
    };
    GameObject* MakeCopy();
    Sequence DespawnLater(PoolTimeObject request);
    const Handed* FindActive(const GameObject* instance) const;

    PoolDef def;
    std::vector<Handed> active;
    std::vector<Ref<GameObject>> inactive;
    std::uint64_t handOuts = 0;
};

}  // namespace quillet
