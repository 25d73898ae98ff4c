#pragma once
// The pool registry: from template name to pool, in the order the pools were registered, and the
// entry point every caller uses. A PoolManager component placed in a scene clears the whole registry
// when it is destroyed, so the pools of an ended scene are never found by the next one. A pool also
// leaves the registry when it is destroyed itself.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <string>
#include <string_view>

namespace quillet {

class Pool;
class GameObject;

class PoolManager final : public Component {
public:
    // Creates an object "Pool <template>" with a pool; null (and an error) when one exists.
    static Pool* CreatePool(std::string_view templateName, int preLoad, bool limit, int maxCount);
    static void Add(Pool* pool);
    // Creates a pool without preload or limit for an unknown template. Null when the limit is reached.
    static GameObject* Spawn(std::string_view templateName, Vector2 position, float rotation);
    static void Despawn(GameObject* instance, float time = 0);
    // The pool that has handed out `instance`, or null (and an error).
    static Pool* GetPool(const GameObject* instance);
    static void DestroyAllInactive(bool limitToPreLoad);

    // Registry look-ups for the pools themselves and for tests.
    static Pool* Find(std::string_view templateName);
    static void Remove(const Pool* pool);
    static void Clear();
    static std::size_t Count();

protected:
    void OnDestroy() override { Clear(); }
};

}  // namespace quillet
