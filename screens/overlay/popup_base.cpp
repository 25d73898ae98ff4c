#include "screens/overlay/popup_base.h"

#include "platform/engine/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "shell/flow/play_manager.h"

namespace quillet {

void PopupBase::Open() {
    if (PlayManager* manager = PlayManager::Instance()) manager->isPopupOn = true;
    UiTween::Fade(canvasGroup.Get(), 1, 0.15f).SetEase(Ease::OutCubic).SetUpdate(true);
    UiTween::Scale(popup.Get(), 1.0f, 0.15f).SetEase(Ease::OutCubic).SetUpdate(true);
}

void PopupBase::Close() {
    if (PlayManager* manager = PlayManager::Instance()) manager->isPopupOn = false;
    World::Current().Destroy(&gameObject());
}

}  // namespace quillet
