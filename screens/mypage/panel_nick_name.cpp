/*
 * Connects the change-name panel's field and buttons to a NicknameForm, which handles the editing
 * and decides in Accept whether the name is taken. Awake fills the field and makes the
 * subscriptions; from then on the events drive the panel.
 */
#include "screens/mypage/panel_nick_name.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "screens/common/panel_base.h"
#include "screens/common/home_port.h"
#include "shell/flow/play_manager.h"
#include "profile/game_data.h"

namespace quillet {

void PanelNickName::Awake() {
    form.Attach(textNickInput.Get(), myPanel.Get());
    if (InputField* input = textNickInput.Get()) {
        // The stored name goes in before the subscriptions and without a notification, so filling
        // the field does not count as an edit.
        input->SetTextWithoutNotify(GameData::NickName());
        started = input->onStartEdit.Subscribe(this, [this](const std::string&) { StartEditing(); });
        changed = input->onValueChanged.Subscribe(this, [this](const std::string&) { ValueChanged(); });
        ended = input->onEndEdit.Subscribe(this, [this](const std::string&) { EndEditing(); });
    }
    if (Button* ok = buttonOK.Get()) okClicked = ok->onClick.Subscribe(this, [this] { ClickOK(); });
    if (Button* close = buttonClose.Get()) closeClicked = close->onClick.Subscribe(this, [this] { ClosePanel(); });
}

void PanelNickName::StartEditing() { form.StartEditing(); }
void PanelNickName::ValueChanged() { form.ValueChanged(); }
void PanelNickName::EndEditing() { form.EndEditing(); }

void PanelNickName::ClickOK() {
    // A refused name leaves the panel open and the home screen as it was.
    if (!form.Accept()) return;
    if (HomePort* home = HomePort::Current()) {
        home->RefreshMyInfo();
        home->RefreshMyPage();
    }
    Close();
}

void PanelNickName::ClosePanel() { Close(); }

}  // namespace quillet
