/*
 * Turns a click of its own button into a quit request; without a button it does nothing.
 */
#include "core/hud/quit_button.h"

#include "platform/system/quit_request.h"
#include "platform/ui/button.h"

namespace quillet {

void QuitButton::Start() {
    if (auto* button = GetComponent<Button>()) click = button->onClick.Subscribe(this, [] { QuitRequest::Request(); });
}

}  // namespace quillet
