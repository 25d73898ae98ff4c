#include "screens/overlay/popup_base.h"

#include "platform/engine/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "shell/flow/play_manager.h"

namespace quillet {

void PopupBase::StartOpening() {
    closing = false;
    TakeInput(true);
}

void PopupBase::StartClosing() {
    closing = true;
    TakeInput(false);
}

void PopupBase::TakeInput(bool value) {
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(value);
        group->blocksRaycasts = value;
    }
}

void PopupBase::Open() {
    StartOpening();
    if (PlayManager* manager = PlayManager::Instance()) manager->isPopupOn = true;
    UiTween::Fade(canvasGroup.Get(), 1, 0.15f).SetEase(Ease::OutCubic).SetUpdate(true);
    UiTween::Scale(popup.Get(), 1.0f, 0.15f).SetEase(Ease::OutCubic).SetUpdate(true);
}

void PopupBase::Close() {
    StartClosing();
    if (PlayManager* manager = PlayManager::Instance()) manager->isPopupOn = false;
    World::Current().Destroy(&gameObject());
}

}  // namespace quillet
