/*
 * Animates the area while it is enabled: OnEnable starts the background pulse and the arrow
 * sequence, and OnDisable stops both and dims the arrows for the next time.
 */
#include "breaker/rocket_area.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace quillet {

void RocketArea::OnEnable() {
    if (Image* back = backImage.Get()) {
        KillTweens(back);
        back->color.a = 0.5f;
        UiTween::Fade(back, 1, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    StartSequence(ArrowsRoutine());
}

void RocketArea::OnDisable() {
    StopAllSequences();
    if (Image* back = backImage.Get()) KillTweens(back);
    for (const Ref<Image>& ref : arrow)
        if (Image* image = ref.Get()) {
            KillTweens(image);
            image->color.a = ArrowDim;
        }
}

Sequence RocketArea::ArrowsRoutine() {
    for (;;) {
        for (auto it = arrow.rbegin(); it != arrow.rend(); ++it) {
            if (Image* image = it->Get()) {
                KillTweens(image);
                image->color.a = ArrowDim;
                // Up and back takes 0.7 s while the next arrow starts after 0.2 s, so up to four
                // glow at once.
                UiTween::Fade(image, 0.75f, 0.35f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
            }
            co_await Wait(0.2f);
        }
        // Also keeps the endless loop yielding when there are no arrows.
        co_await Wait(0.3f);
    }
}

}  // namespace quillet
