/*
 * Drives the overlay's toast, fade and spinner, and passes currency requests on to the holders
 * stored in it. A scene change that left the manager's isFade set starts under an opaque picture
 * from Awake, which Start then fades away. Toasts and fades can be interrupted, so each new one
 * first cancels what is still running on its object.
 */
#include "screens/overlay/common_ui.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "screens/currency/currency_holders.h"
#include "shell/flow/play_manager.h"

namespace quillet {

void CommonUI::Awake() {
    spinner.Attach(canvasGroupLoading.Get(), loading.Get());
    if (PlayManager* manager = PlayManager::Instance(); manager && manager->isFade) FadeOut(0);
    if (GameObject* box = toast.Get()) box->transform().anchoredPosition.y = kToastHidden;
    spinner.ResetTransparent();
}

void CommonUI::Start() {
    PlayManager* manager = PlayManager::Instance();
    if (!manager || !manager->isFade) return;
    manager->isFade = static_cast<bool>(fade);
    FadeIn(0.25f);
}

void CommonUI::SetToast(std::string_view info, float) {
    GameObject* box = toast.Get();
    if (!box) return;
    if (toastShownBefore) {
        // The old routine must stop too, not just the tweens: with toasts at 0 s and 1 s, it would
        // otherwise wake at 1.5 s and hide the second one after half a second.
        StopSequence(toastSequence);
        KillTweens(box);
        box->transform().anchoredPosition.y = kToastHidden;
    }
    toastShownBefore = true;
    if (Text* label = textToast.Get()) label->text = std::string(info);
    UiTween::AnchorPosY(box, kToastShown, 0.2f).SetEase(Ease::OutBack);
    toastSequence = StartSequence(ToastRoutine());
}

Sequence CommonUI::ToastRoutine() {
    co_await WaitRealtime(kToastSeconds);
    UiTween::AnchorPosY(toast.Get(), kToastHidden, 0.25f).SetEase(Ease::OutCubic);
}

void CommonUI::FadeOut(float time) {
    Image* picture = fade.Get();
    if (!picture) return;
    // A running fade-in would otherwise pull the opacity the other way and switch the picture off
    // when it completes.
    KillTweens(picture);
    picture->gameObject().SetActive(true);
    if (time <= 0) {
        picture->color.a = 1;
        return;
    }
    UiTween::Fade(picture, 1, time).SetEase(Ease::OutCubic);
}

void CommonUI::FadeIn(float time) {
    Image* picture = fade.Get();
    if (!picture) return;
    KillTweens(picture);
    // The callback holds a Ref and looks the picture up again, since it may be gone by the time
    // the fade ends.
    UiTween::Fade(picture, 0, time).SetEase(Ease::OutCubic).OnComplete([fade = fade] {
        if (Image* done = fade.Get()) done->gameObject().SetActive(false);
    });
}

void CommonUI::Loading(bool value) {
    if (value)
        spinner.Show();
    else
        spinner.Hide();
}

void CommonUI::SetInputEnabled(bool enabled) {
    if (EventSystem* events = EventSystem::current()) events->enabled = enabled;
}

void CommonUI::RefreshCoinText() {
    // The holders are stored as plain components, so each request casts to the interface it needs;
    // a missing or different part makes the call do nothing.
    if (auto* counter = dynamic_cast<CoinTextHolder*>(_CoinGem.Get())) counter->SetCoin();
}

void CommonUI::FlyStars(int value, Vector2 firstPos) {
    if (auto* stars = dynamic_cast<StarsFlyInHolder*>(_GetStars.Get())) stars->GetItemStars(value, firstPos);
}

void CommonUI::FlyGameCoins(int value, Vector2 firstPos) {
    if (auto* coins = dynamic_cast<GameCoinsFlyInHolder*>(_GetCoins_Game.Get()))
        coins->GetItemCoins_Game(value, firstPos);
}

}  // namespace quillet
