/*
 * Runs the first nickname entry: the field's events go to a NicknameForm, and OK closes the popup
 * once the form accepts the name. The accepted flag links ClickOK to Close, so any earlier attempt
 * to close does nothing.
 */
#include "screens/mypage/popup_input_name.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "screens/common/home_port.h"
#include "shell/flow/play_manager.h"

namespace quillet {

void PopupInputName::Awake() {
    form.Attach(textNickInput.Get(), popup.Get());
    if (Button* ok = buttonOK.Get()) okClicked = ok->onClick.Subscribe(this, [this] { ClickOK(); });
    if (InputField* input = textNickInput.Get()) {
        started = input->onStartEdit.Subscribe(this, [this](const std::string&) { StartEditing(); });
        changed = input->onValueChanged.Subscribe(this, [this](const std::string&) { ValueChanged(); });
        ended = input->onEndEdit.Subscribe(this, [this](const std::string&) { EndEditing(); });
    }
}

// The hint's height is set, not shifted, so starting to edit again does not push it further down.
void PopupInputName::StartEditing() {
    form.StartEditing();
    // The hint moves below the text so it stays readable while typing.
    if (InputField* input = textNickInput.Get())
        if (Text* hint = input->placeholder.Get()) hint->transform().anchoredPosition.y = PlaceholderBelow;
}

void PopupInputName::ValueChanged() { form.ValueChanged(); }
void PopupInputName::EndEditing() { form.EndEditing(); }

void PopupInputName::ClickOK() {
    if (!form.Accept()) return;
    // Has to be set before Close() below, which returns without closing while the flag is false.
    accepted = true;
    if (HomePort* home = HomePort::Current()) home->SetMyInfoMyPage();
    Close();
}

void PopupInputName::Close() {
    if (accepted) PopupBase::Close();
}

}  // namespace quillet
