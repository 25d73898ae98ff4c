/*
 * Plays the logo's timed fade as one sequence, then asks PlayManager for the title scene.
 */
#include "shell/flow/ctr_splash.h"

#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "shell/flow/play_manager.h"
#include "profile/data.h"

namespace quillet {

void CtrSplash::Awake() {
    if (logo) logo->color.a = 0;
}

void CtrSplash::Start() {
    StartSequence(SplashRoutine());
    CtrBase::Start();
}

Sequence CtrSplash::SplashRoutine() {
    UiTween::Fade(logo.Get(), 1, 0.25f).SetEase(Ease::OutCubic);
    // The wait starts together with the 0.25 s fade, so the logo stands at full opacity for about
    // 1.75 s. With the later waits of 0.2 s and 1 s, the title is requested after about 3.2 s.
    co_await Wait(2);
    UiTween::Fade(logo.Get(), 0, 0.2f).SetEase(Ease::InCubic);
    co_await Wait(0.2f);
    if (auto* manager = PlayManager::Instance()) manager->isFade = true;
    co_await UpdateCheck();
    if (auto* manager = PlayManager::Instance()) manager->LoadScene(Data::scene_title);
}

// Room for a store version check; it only takes its time.
Sequence CtrSplash::UpdateCheck() { co_await Wait(1); }

}  // namespace quillet
