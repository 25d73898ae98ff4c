/*
 * Cleans a nickname while it is typed and stores it on request, for whichever owner hands over its
 * field and box through Attach. The owner passes the editing events on: StartEditing and
 * EndEditing move the box, while ValueChanged and EndEditing rewrite the text if the filter took
 * something out.
 */
#include "screens/mypage/nickname_form.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_tweens.h"
#include "profile/nickname_rules.h"
#include "screens/common/panel_frame.h"
#include "shell/flow/play_manager.h"
#include "shell/overlay_port.h"
#include "profile/game_data.h"

namespace quillet {
namespace {

// Without a world, a play manager or an overlay the message is simply dropped.
void Toast(std::string_view text) {
    PlayManager* manager = World::HasCurrent() ? PlayManager::Instance() : nullptr;
    if (OverlayPort* overlay = manager ? manager->overlay() : nullptr) overlay->SetToast(text, 1.5f);
}

}  // namespace

void NicknameForm::Attach(InputField* input, GameObject* formBox) {
    field = input;
    box = formBox;
    if (input) input->characterLimit = kNicknameInputLimit;
}

void NicknameForm::Filter() {
    InputField* input = field.Get();
    if (!input) return;
    std::string kept = FilterNickname(input->text());
    // Written without notifying, as a notification would lead back into ValueChanged, and only
    // when the filter changed something.
    if (kept != input->text()) input->SetTextWithoutNotify(std::move(kept));
}

void NicknameForm::MoveBox(float y) {
    GameObject* moving = box.Get();
    if (!moving) return;
    // Editing may end while the box is still rising; the new move then replaces the old one.
    KillTweens(moving);
    UiTween::AnchorPosY(moving, y, MoveSeconds).SetEase(Ease::InOutFlash, panel::kOneFlash);
}

void NicknameForm::StartEditing() { MoveBox(RaisedY); }
void NicknameForm::ValueChanged() { Filter(); }

void NicknameForm::EndEditing() {
    Filter();
    MoveBox(0);
}

bool NicknameForm::Accept() {
    // Filtered again: the text may have been set without passing through the field's events.
    const std::string nickname = FilterNickname(field ? field->text() : std::string());
    if (!IsNicknameLongEnough(nickname)) {
        Toast(kNicknameShortToast);
        return false;
    }
    GameData::SetNickName(nickname);
    Toast(kNicknameAcceptedToast);
    return true;
}

}  // namespace quillet
