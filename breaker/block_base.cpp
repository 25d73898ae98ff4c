/*
 * Handles an item's points, hits and way off the field. A ball's collision leads to InDamage and,
 * at 0 points, to Burst, which adds the combo around Destory. Destory and Remove both end in
 * BackToPool, and isDestory lets only the first of them act until SetData puts the item back in
 * play.
 */
#include "breaker/block_base.h"

#include "breaker/ball.h"
#include "breaker/block_group.h"
#include "breaker/combo_effect.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "breaker/ctr_pool.h"
#include "breaker/breaker_effects.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "platform/world2d/world_space.h"
#include "shell/flow/play_manager.h"
#include "shell/pool/pool_manager.h"

namespace quillet {

void BlockBase::SetData(int health) {
    isDestory = false;
    if (Text* text = textHealht.Get()) {
        text->text = Utility::ChangeThousandsSeparator(health);
        blockHealth = health;
    }
}

void BlockBase::InDamage(int damage) {
    // Played before the points come off, because a burst resets the item and would otherwise be
    // followed by a new hit effect on a pooled one.
    HitFx();
    blockHealth -= damage;
    // A hit of 5 on 3 points leaves -2, shown as 0; Burst then sets the value itself to 0.
    if (Text* text = textHealht.Get()) text->text = Utility::ChangeThousandsSeparator(std::max(blockHealth, 0));
    if (blockHealth > 0) return;
    Burst();
}

void BlockBase::Burst() {
    // Read before Destory hands the object back to the pool.
    const Vector2 at = WorldSpace::Position(gameObject());
    CtrGame* game = CtrGame::instance();
    if (game) game->AddCombo();
    if (GameObject* effect = PoolManager::Spawn(CtrPool::ComboEffectTemplate, {}, 0))
        if (auto* combo = effect->GetComponent<ComboEffect>()) {
            WorldSpace::SetPosition(*effect, at);
            combo->SetCombo();
        }
    blockHealth = 0;
    Destory();
    // Checked after Destory, when the block has left its row and no longer counts.
    if (CtrBlock* rows = CtrBlock::instance()) rows->CheckAllClear();
}

void BlockBase::OnCollisionEnter2D(Rigidbody2D& other, const ContactEvent& /*contact*/) {
    // Several balls can touch the item in one step; contacts handled after the burst are dropped
    // here.
    if (isDestory || other.tag() != Ball::Tag) return;
    const Ball* ball = other.gameObject().GetComponent<Ball>();
    InDamage(ball ? ball->damage : 1);
}

void BlockBase::LeaveRow() {
    if (BlockGroup* row = blockGroup.Get()) row->Remove(*this);
    blockGroup.Reset();
}

void BlockBase::Destory() {
    if (isDestory) return;
    isDestory = true;
    // The pickup leaves without a burst effect and is not counted as a broken block.
    if (!isBall) {
        BreakerEffects::PlayBurst(WorldSpace::Position(gameObject()));
        if (auto* manager = PlayManager::Instance()) ++manager->counters.countBreakeBrick;
    }
    BackToPool();
}

void BlockBase::Remove() {
    if (isDestory) return;
    isDestory = true;
    BackToPool();
}

void BlockBase::BackToPool() {
    Reset();
    // Leaving the row before the despawn keeps the row from listing an item that is back in the
    // pool.
    LeaveRow();
    PoolManager::Despawn(&gameObject());
}

}  // namespace quillet
