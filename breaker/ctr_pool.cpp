/*
 * Creates the mode's pools in Awake through MakePool, which the player also uses for its balls
 * once the ball template is chosen.
 */
#include "breaker/ctr_pool.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/world2d/world_space.h"
#include "shell/pool/pool.h"
#include "shell/pool/pool_manager.h"

#include <string>

namespace quillet {

void CtrPool::Awake() {
    RecordInstance();
    MakePool(BlockGroupTemplate, BlockGroups);
    MakePool(BlockTemplate, Blocks);
    MakePool(BlockBallTemplate, BlockBalls);
    MakePool(ComboEffectTemplate, ComboEffects);
    MakePool(RoketTemplate, Rokets, true, Rokets);
}

void CtrPool::OnDestroy() {
    ForgetInstance();
}

Pool* CtrPool::MakePool(std::string_view templateName, int preLoad, bool limit, int maxCount) {
    // A template has one pool: a repeated call returns it as it is and ignores the new preLoad,
    // limit and maxCount.
    if (Pool* existing = PoolManager::Find(templateName)) return existing;
    GameObject* holder = CreateObject("Pool " + std::string(templateName), gameObject().parent());
    // At the local origin, the holder adds no offset to the pieces placed under it.
    WorldSpace::SetLocalPosition(*holder, {0, 0});
    holder->transform().sizeDelta = {0, 0};
    return holder->AddComponent<Pool>(PoolDef{std::string(templateName), preLoad, limit, maxCount});
}

}  // namespace quillet
