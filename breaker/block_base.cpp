#include "breaker/block_base.h"

#include "breaker/ball.h"
#include "breaker/block_group.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "shell/pool/pool_manager.h"
#include "shell/util/utility.h"

namespace quillet {

void BlockBase::SetData(int health) {
    isDestory = false;
    if (Text* text = textHealht.Get()) {
        text->text = Utility::ChangeThousandsSeparator(health);
        blockHealth = health;
    }
}

void BlockBase::InDamage(int /*damage*/, const ContactEvent& /*contact*/) { HitFx(); }

void BlockBase::OnCollisionEnter2D(Rigidbody2D& other, const ContactEvent& contact) {
    if (isDestory || other.tag() != Ball::Tag) return;
    const Ball* ball = other.gameObject().GetComponent<Ball>();
    InDamage(ball ? ball->damage : 1, contact);
}

void BlockBase::LeaveRow() {
    if (BlockGroup* row = blockGroup.Get()) row->Remove(*this);
    blockGroup.Reset();
}

void BlockBase::Destory() {
    if (isDestory) return;
    isDestory = true;
    Reset();
    LeaveRow();
    PoolManager::Despawn(&gameObject());
}

}  // namespace quillet
