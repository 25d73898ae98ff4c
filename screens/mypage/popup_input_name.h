#pragma once
// The nickname popup the home screen opens while no nickname is stored. It stays until a valid
// nickname is accepted; then the home screen refreshes the profile widget and the profile page.
#include "platform/engine/event.h"
#include "screens/mypage/nickname_form.h"
#include "screens/overlay/popup_base.h"

namespace quillet {

class Button;
class InputField;

class PopupInputName final : public PopupBase {
public:
    static constexpr float PlaceholderBelow = -95;

    Ref<InputField> textNickInput;
    Ref<Button> buttonOK;

    void ClickOK();
    void StartEditing();
    void ValueChanged();
    void EndEditing();
    // Only an accepted nickname closes the popup: without one the home screen has no name to show.
    void Close() override;

protected:
    void Awake() override;

private:
    NicknameForm form;
    bool accepted = false;
    Connection okClicked, started, changed, ended;
};

}  // namespace quillet
