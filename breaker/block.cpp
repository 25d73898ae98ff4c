#include "breaker/block.h"

#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "platform/world2d/world_space.h"
#include "platform/world2d/world_tweens.h"

#include <algorithm>

namespace quillet {

float Block::StartIndex(int turn, int pictures) {
    const float t = static_cast<float>(turn);
    return std::min(ValueA * t + ValueB * t, static_cast<float>(std::max(pictures - 1, 0)));
}

void Block::ShowPicture(int index) {
    CtrBlock* rows = CtrBlock::instance();
    Image* picture = mySprite.Get();
    if (!rows || !picture || rows->blockColors.empty()) return;
    const int i = std::clamp(index, 0, static_cast<int>(rows->blockColors.size()) - 1);
    const float alpha = picture->color.a;
    picture->color = rows->blockColors[static_cast<std::size_t>(i)].WithAlpha(alpha);
}

void Block::SetData(int health) {
    bHealth = health;
    CtrGame* game = CtrGame::instance();
    CtrBlock* rows = CtrBlock::instance();
    const int pictures = rows ? static_cast<int>(rows->blockColors.size()) : 1;
    bSpriteCount = StartIndex(game ? game->turnCount : 1, pictures);
    ShowPicture(static_cast<int>(bSpriteCount));

    // The entry: fade in while dropping into place.
    for (Image* image : {shadow.Get(), mySprite.Get()})
        if (image) UiTween::Fade(image, 1, 0.2f).SetEase(Ease::OutCubic);
    if (Image* picture = mySprite.Get())
        WorldTween::MoveLocal(&picture->gameObject(), {0, 0}, 0.2f).SetEase(Ease::OutCubic);
    BlockBase::SetData(health);
}

void Block::Reset() {
    for (Image* image : {shadow.Get(), mySprite.Get()}) {
        if (!image) continue;
        KillTweens(image);
        KillTweens(&image->gameObject());
        image->color.a = 0;
    }
    if (Image* picture = mySprite.Get()) {
        picture->transform().localScale = {1, 1};
        WorldSpace::SetLocalPosition(picture->gameObject(), {0, EntryRise});
    }
}

}  // namespace quillet
