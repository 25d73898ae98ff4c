#pragma once
// The popup that confirms leaving the app. OK asks the platform to quit once; the back key or the
// cancel button closes the popup.
#include "platform/engine/event.h"
#include "screens/overlay/popup_base.h"

namespace quillet {

class Button;

class PopupExit final : public PopupBase {
public:
    bool isQuit = false;
    Ref<Button> buttonOK;
    Ref<Button> buttonCancel;

    void Click_Okay();

protected:
    void Awake() override;

private:
    Connection okClicked, cancelClicked;
};

}  // namespace quillet
