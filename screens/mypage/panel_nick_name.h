#pragma once
// The nickname panel the profile page opens to change the name: it edits like the nickname popup,
// and once a name is accepted it refreshes the profile widget and the page and goes away. It is a
// popup over the page: the back key closes it, and only it.
#include "platform/engine/event.h"
#include "screens/mypage/nickname_form.h"
#include "screens/overlay/popup_base.h"

namespace quillet {

class Button;
class InputField;

class PanelNickName final : public PopupBase {
public:
    static constexpr const char* Resource = "Panel/PanelNickName";

    Ref<InputField> textNickInput;
    Ref<GameObject> myPanel;
    Ref<Button> buttonOK;
    Ref<Button> buttonClose;

    void ClickOK();
    void StartEditing();
    void ValueChanged();
    void EndEditing();
    // Leaves without storing anything.
    void ClosePanel();

protected:
    void Awake() override;

private:
    NicknameForm form;
    Connection okClicked, closeClicked, started, changed, ended;
};

}  // namespace quillet
