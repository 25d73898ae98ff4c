/*
 * Turns the touch of a ball into a one-time collection. OnTriggerEnter2D filters the touch,
 * Collect takes the pickup out of its row, hands it to the player's list and drops it to the floor
 * line, and SetData undoes the collected state when the pooled object is placed again.
 */
#include "breaker/block_ball.h"

#include "breaker/ball.h"
#include "breaker/breaker_layout.h"
#include "breaker/breaker_effects.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/world2d/world_space.h"
#include "platform/world2d/world_tweens.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <algorithm>

namespace quillet {

void BlockBall::SetData(int health) {
    // Collect switched it off for the drop.
    if (auto* body = gameObject().GetComponent<Rigidbody2D>()) body->SetColliderEnabled(true);
    if (mySprite) WorldSpace::SetLocalPosition(mySprite->gameObject(), {0, 0});
    BlockBase::SetData(health);
}

void BlockBall::OnTriggerEnter2D(Rigidbody2D& other) {
    if (isDestory || other.tag() != Ball::Tag) return;
    Collect();
}

void BlockBall::Collect() {
    isDestory = true;  // on its way to the launcher: never collected twice
    // Ahead of the check below, so this pickup is no longer among the row's items.
    LeaveRow();
    if (CtrBlock* rows = CtrBlock::instance()) rows->CheckAllClear();
    if (auto* body = gameObject().GetComponent<Rigidbody2D>()) body->SetColliderEnabled(false);
    PlaySoundEffect(SoundList::sound_play_sfx_addball);
    BreakerEffects::PlayGet(WorldSpace::Position(gameObject()));

    Player* player = Player::instance();
    if (player) player->addBallBlock.emplace_back(this);
    // Off the row, so it no longer moves with it, and down to the floor line.
    const Vector2 at = WorldSpace::Position(gameObject());
    if (CtrGame* game = CtrGame::instance(); game && game->board) gameObject().SetParent(game->board.Get());
    // Put back where it was, since its local place now counts from the board instead of the row.
    WorldSpace::SetPosition(gameObject(), at);
    const float launcherY = player ? player->nextPosition.y : breaker::LauncherY;
    // A tenth of a second per unit above the launcher: from 3 units up the drop takes 0.3 s, from
    // below it none.
    const float seconds = std::max(at.y - launcherY, 0.0f) * 0.1f;
    WorldTween::MoveY(&gameObject(), breaker::FloorY, seconds).SetEase(Ease::InCubic);
}

}  // namespace quillet
