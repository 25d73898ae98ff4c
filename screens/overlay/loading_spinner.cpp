/*
 * Runs two separate tweens, a turn on the picture and a fade on the group. Show and Hide both kill
 * the group's running fade first, so the latest call wins. Attach has to come before them, because
 * without a group they return at once.
 */
#include "screens/overlay/loading_spinner.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"

namespace quillet {

void LoadingSpinner::Attach(CanvasGroup* group, GameObject* picture) {
    canvasGroupLoading = group;
    loading = picture;
}

void LoadingSpinner::ResetTransparent() {
    if (CanvasGroup* g = canvasGroupLoading.Get()) g->alpha = 0;
}

void LoadingSpinner::Show() {
    CanvasGroup* g = canvasGroupLoading.Get();
    GameObject* spinning = loading.Get();
    if (!g) return;
    g->gameObject().SetActive(true);
    if (spinning) {
        // One turn at a time: a second Show must not add a second turn.
        KillTweens(spinning);
        // Each loop ends exactly one turn from where it began, say from -90 to -450, so the jump
        // back to the start can't be seen.
        UiTween::Rotate(spinning, spinning->transform().localRotation - 360.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart)
            .SetUpdate(true);
    }
    KillTweens(g);
    UiTween::Fade(g, 1, 0.25f).SetEase(Ease::OutSine).SetUpdate(true);
}

void LoadingSpinner::Hide() {
    CanvasGroup* g = canvasGroupLoading.Get();
    if (!g) return;
    KillTweens(g);
    UiTween::Fade(g, 0, 0.15f)
        .SetEase(Ease::OutSine)
        .SetUpdate(true)
        .OnComplete([group = canvasGroupLoading, spinning = loading] {
            if (GameObject* picture = spinning.Get()) KillTweens(picture);
            if (CanvasGroup* done = group.Get()) done->gameObject().SetActive(false);
        });
}

}  // namespace quillet
