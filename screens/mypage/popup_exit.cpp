/*
 * Subscribes both buttons as the popup awakes, so their references must be set before that. OK
 * goes through isQuit, which stays set after the first press.
 */
#include "screens/mypage/popup_exit.h"

#include "platform/system/quit_request.h"
#include "platform/ui/button.h"

#include <spdlog/spdlog.h>

namespace quillet {

void PopupExit::Awake() {
    if (Button* ok = buttonOK.Get()) okClicked = ok->onClick.Subscribe(this, [this] { Click_Okay(); });
    if (Button* cancel = buttonCancel.Get()) cancelClicked = cancel->onClick.Subscribe(this, [this] { Close(); });
}

void PopupExit::Click_Okay() {
    if (isQuit) return;
    isQuit = true;
    spdlog::info("Quit");
    QuitRequest::Request();
}

}  // namespace quillet
