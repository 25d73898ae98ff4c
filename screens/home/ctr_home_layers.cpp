// The home layer's moves: swapping places with a full-screen panel, shrinking behind a sheet, and the
// settings sheet sliding up and down.
#include "screens/home/ctr_home.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "screens/common/panel_base.h"
#include "screens/overlay/currency_display.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {
namespace {

// The home layer leaves by growing to 1.15 and a panel by shrinking to 0.95; both come back to 1.
constexpr float SwappedOutScale = 1.15f;
constexpr float PanelClosedScale = 0.95f;
constexpr float SheetShrunkScale = 0.9f;

// Fades are bound to the group and scales to its game object, so both must be stopped. A fade left
// running could still reach its completion step and carry on an outdated swap.
void StopTweens(CanvasGroup* group) {
    if (!group) return;
    KillTweens(group);
    KillTweens(&group->gameObject());
}

PanelBase* PanelOf(CanvasGroup* group) { return group ? group->GetComponent<PanelBase>() : nullptr; }

}  // namespace

// Only the newest swap may clear the flag: if swap 2 starts before swap 1 ends, FinishSwap(1)
// finds swapCount at 2 and presses stay blocked until FinishSwap(2).
void CtrHome::FinishSwap(unsigned swap) {
    if (swap == swapCount) swapping = false;
}

// The two halves run one after the other, each t seconds long: at t = 0.25 a swap with a panel
// takes about 0.5 s. Without a home layer it returns before counting, so swapping is not left set.
void CtrHome::SetHomeUI(bool value, CanvasGroup* targetGroup, float t) {
    CanvasGroup* home = canvasGroupHome.Get();
    if (!home) return;
    const unsigned swap = ++swapCount;
    swapping = true;
    // The steps run later, when these objects may be gone, so they hold references and look each
    // one up again.
    Ref<CtrHome> self(this);
    Ref<CanvasGroup> homeRef(home);
    Ref<CanvasGroup> target(targetGroup);

    // The swap goes on from the home layer's fade, never from its scale: the settings sheet takes
    // the scale over (SetHomeUI(bool)), and a swap whose next step was killed would never end.
    // Brings the home layer back in: fade over t (out-cubic), scale to 1 over t (out-back).
    auto showHome = [self, homeRef, swap, t] {
        CanvasGroup* layer = homeRef.Get();
        if (!layer) return;
        StopTweens(layer);
        layer->gameObject().SetActive(true);
        UiTween::Scale(&layer->gameObject(), 1.0f, t).SetEase(Ease::OutBack);
        UiTween::Fade(layer, 1, t).SetEase(Ease::OutCubic).OnComplete([self, swap] {
            if (CtrHome* controller = self.Get()) controller->FinishSwap(swap);
        });
    };

    if (!value) {
        StopTweens(home);
        UiTween::Scale(&home->gameObject(), SwappedOutScale, t).SetEase(Ease::OutSine);
        UiTween::Fade(home, 0, t).SetEase(Ease::OutSine).OnComplete([self, homeRef, target, swap, t] {
            if (CanvasGroup* layer = homeRef.Get()) layer->gameObject().SetActive(false);
            CanvasGroup* panel = target.Get();
            if (!panel) {
                if (CtrHome* controller = self.Get()) controller->FinishSwap(swap);
                return;
            }
            panel->gameObject().SetActive(true);
            StopTweens(panel);
            UiTween::Fade(panel, 1, t).SetEase(Ease::OutCubic);
            UiTween::Scale(&panel->gameObject(), 1.0f, t).SetEase(Ease::OutCubic).OnComplete([self, target, swap] {
                // The flag is cleared before the panel is told, so OnSwappedIn already finds the
                // swap finished.
                if (CtrHome* controller = self.Get()) controller->FinishSwap(swap);
                if (PanelBase* shown = PanelOf(target.Get())) shown->OnSwappedIn();
            });
        });
        return;
    }

    CurrencyDisplay::Show();
    if (!targetGroup) {
        showHome();
        return;
    }
    StopTweens(targetGroup);
    UiTween::Fade(targetGroup, 0, t).SetEase(Ease::OutCubic);
    UiTween::Scale(&targetGroup->gameObject(), PanelClosedScale, t).SetEase(Ease::OutCubic).OnComplete([target, showHome] {
        if (CanvasGroup* panel = target.Get()) panel->gameObject().SetActive(false);
        showHome();
    });
}

void CtrHome::SetHomeUI(bool value) {
    CanvasGroup* home = canvasGroupHome.Get();
    if (!home) return;
    // Stops only the scale; the fade, bound to the group, runs on and can finish its swap.
    KillTweens(&home->gameObject());
    if (value) {
        UiTween::Scale(&home->gameObject(), 1.0f, 0.2f).SetEase(Ease::InOutCubic);
        CurrencyDisplay::SetLargeSize();
    } else {
        UiTween::Scale(&home->gameObject(), SheetShrunkScale, 0.25f).SetEase(Ease::OutCubic);
        CurrencyDisplay::SetSmallSize();
    }
}

// Opens or closes by the value openSetting had on entry and flips it at the end, so the lock
// screen is active exactly while the sheet counts as open. The flag changes at once, not when the
// slide ends, so a quick second press turns the sheet round midway.
void CtrHome::Click_Settings() {
    GameObject* sheet = panelSetting.Get();
    Image* dim = settingDim.Get();
    if (openSetting) {
        if (sheet) {
            KillTweens(sheet);
            UiTween::AnchorPosY(sheet, posCloseY, SheetSeconds).SetEase(Ease::OutCubic);
        }
        PlaySoundEffect(SoundList::sound_common_btn_close);
        if (dim) {
            KillTweens(dim);
            UiTween::Fade(dim, 0, SheetSeconds).OnComplete([dimRef = Ref<Image>(dim)] {
                if (Image* d = dimRef.Get()) d->gameObject().SetActive(false);
            });
        }
        SetHomeUI(true);
    } else {
        if (dim) {
            // A fade-out still running from a quick close would end by switching the dimmer off
            // again, so it is stopped first.
            KillTweens(dim);
            dim->gameObject().SetActive(true);
            UiTween::Fade(dim, 1, SheetSeconds);
        }
        if (sheet) {
            KillTweens(sheet);
            UiTween::AnchorPosY(sheet, posOpenY, SheetSeconds).SetEase(Ease::InOutCubic);
        }
        PlaySoundEffect(SoundList::sound_common_btn_in);
        SetHomeUI(false);
    }
    openSetting = !openSetting;
    if (GameObject* lock = lockScreen.Get()) lock->SetActive(openSetting);
}

}  // namespace quillet
