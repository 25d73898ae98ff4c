/*
 * Shows a numbered block's remaining points as a colour and animates its entry and hits. SetData
 * and Restore both go through Place, which fixes the start colour and begins the entry from the
 * hidden, raised state that Reset leaves. On a hit the base class takes the points off, then the
 * colour is worked out again from bHealth and bSpriteCount, which stay as placed. HitFx starts the
 * pulse and Update plays it.
 */
#include "breaker/block.h"

#include "breaker/breaker_effects.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "core/util/utility.h"
#include "platform/engine/easing.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/text.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "platform/world2d/world_space.h"
#include "platform/world2d/world_tweens.h"

#include <algorithm>

namespace quillet {

float Block::StartIndex(int turn, int pictures) {
    const float t = static_cast<float>(turn);
    // With 8 colours, turn 10 gives 2.1, while turn 40 would give 8.4 and is held at 7, the last
    // index. An empty ramp gives 0.
    return std::min(ValueA * t + ValueB * t, static_cast<float>(std::max(pictures - 1, 0)));
}

int Block::PictureIndex(int left, int created, float spriteCount) {
    // When the start index is at least the number of points, each point has its own colour: 3 left
    // shows index 2.
    if (spriteCount >= static_cast<float>(created)) return std::max(left - 1, 0);
    if (spriteCount <= 0) return 0;
    // Divides by the points per colour step and truncates: 10 points from index 2.1 make steps of
    // about 4.76, so 5 left shows 1 and 4 left shows 0.
    return static_cast<int>(static_cast<float>(left) / (static_cast<float>(created) / spriteCount));
}

void Block::InDamage(int damage) {
    BlockBase::InDamage(damage);
    // A burst has already reset the block and returned it to the pool, so only a surviving block
    // is recoloured.
    if (!isDestory) ShowPicture(PictureIndex(blockHealth, bHealth, bSpriteCount));
}

void Block::HitFx() {
    BreakerEffects::PlayHit(WorldSpace::Position(gameObject()));
    pulse = 0;
    ShowPulse(0);
}

// The points swell to 1.25 and back, the picture shrinks to 0.95 and back, each leg 0.05 s and 0.1 s.
void Block::ShowPulse(float t) {
    const float up = std::min(t / (PulseSeconds / 2), 1.0f);
    const float down = std::clamp((t - PulseSeconds / 2) / (PulseSeconds / 2), 0.0f, 1.0f);
    const float text = 1 + 0.25f * (Evaluate(Ease::OutCubic, up) - Evaluate(Ease::OutCubic, down));
    if (Text* points = textHealht.Get()) points->transform().localScale = {text, text};
    const float in = std::min(t / PulseSeconds, 1.0f);
    const float out = std::clamp((t - PulseSeconds) / PulseSeconds, 0.0f, 1.0f);
    // The picture is at its smallest at 0.1 s, just when the points are back at 1, and needs until
    // 0.2 s to recover.
    const float picture = 1 - 0.05f * (Evaluate(Ease::OutCubic, in) - Evaluate(Ease::OutCirc, out));
    if (Image* image = mySprite.Get()) image->transform().localScale = {picture, picture};
}

void Block::Update() {
    if (pulse < 0) return;
    pulse += Time::deltaTime();
    // Capping at 0.2 s makes the last frame end on scale 1 even when a long frame overshoots.
    ShowPulse(std::min(pulse, 2 * PulseSeconds));
    if (pulse >= 2 * PulseSeconds) pulse = -1;
}

void Block::ShowPicture(int index) {
    CtrBlock* rows = CtrBlock::instance();
    Image* picture = mySprite.Get();
    if (!rows || !picture || rows->blockColors.empty()) return;
    const int i = std::clamp(index, 0, static_cast<int>(rows->blockColors.size()) - 1);
    // The alpha belongs to the entry fade, so a colour change must carry it over.
    const float alpha = picture->color.a;
    picture->color = rows->blockColors[static_cast<std::size_t>(i)].WithAlpha(alpha);
}

void Block::SetData(int health) {
    CtrGame* game = CtrGame::instance();
    Place(health, game ? game->turnCount : 1);
}

void Block::Restore(int created, int left) {
    Place(created, created);
    // Place has just set the full points and their text, so what is left must be written after it.
    blockHealth = left;
    if (Text* text = textHealht.Get()) text->text = Utility::ChangeThousandsSeparator(left);
    ShowPicture(PictureIndex(left, bHealth, bSpriteCount));
}

void Block::Place(int health, int turn) {
    bHealth = health;
    CtrBlock* rows = CtrBlock::instance();
    const int pictures = rows ? static_cast<int>(rows->blockColors.size()) : 1;
    bSpriteCount = StartIndex(turn, pictures);
    ShowPicture(static_cast<int>(bSpriteCount));

    // The entry: fade in while dropping into place.
    for (Image* image : {shadow.Get(), mySprite.Get()})
        if (image) UiTween::Fade(image, 1, 0.2f).SetEase(Ease::OutCubic);
    if (Image* picture = mySprite.Get())
        WorldTween::MoveLocal(&picture->gameObject(), {0, 0}, 0.2f).SetEase(Ease::OutCubic);
    // The qualified call matters: a plain SetData would come back through Block::SetData to Place
    // without end.
    BlockBase::SetData(health);
}

void Block::Reset() {
    pulse = -1;
    if (Text* points = textHealht.Get()) points->transform().localScale = {1, 1};
    for (Image* image : {shadow.Get(), mySprite.Get()}) {
        if (!image) continue;
        // The fade was started on the image and the drop on its object, so both are cleared before
        // the entry state is set.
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
