/*
 * Runs a popup's opening and closing around one closing mark, which the delayed announcement reads
 * again when it fires. Opening clears the mark, turns input on and schedules the speech; closing
 * sets it and turns input off. Open and Close add the session flag, the tweens and the destruction
 * to these two steps.
 */
#include "screens/overlay/popup_base.h"

#include "platform/access/announcer.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/readable_text.h"
#include "platform/ui/ui_tweens.h"
#include "shell/flow/play_manager.h"

namespace quillet {

void PopupBase::StartOpening() {
    closing = false;
    TakeInput(true);
    // Said once the popup has come in and shows what it was opened with.
    Tween::DelayedCall(this, AnnounceAfterSeconds, [this] { AnnounceOpened(); }).SetUpdate(true);
}

void PopupBase::AnnounceOpened() const {
    // StartClosing leaves the delayed call pending, so a popup that began closing or was hidden
    // during the wait is caught here and stays silent.
    if (closing || !gameObject().activeInHierarchy()) return;
    const GameObject& box = popup ? *popup.Get() : gameObject();
    const std::vector<std::string> buttons = ControlLabels(box);
    std::string joined;
    // Labels "Yes" and "No" join as "Yes, No"; the first gets no comma.
    for (const std::string& label : buttons) joined += (joined.empty() ? "" : ", ") + label;
    const std::string text = ReadableText(box);
    if (buttons.empty()) Announcer::Say(text);
    else Announcer::Say(Format(tr("{0} Buttons: {1}."), {text, joined}));
}

void PopupBase::StartClosing() {
    closing = true;
    TakeInput(false);
}

void PopupBase::TakeInput(bool value) {
    // Without a group, only the closing mark changes.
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
