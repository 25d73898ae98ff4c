/*
 * Subscribes to its own button's click; url is read at each click, so later changes count.
 */
#include "core/hud/open_url_button.h"

#include "platform/system/open_url.h"
#include "platform/ui/button.h"

namespace quillet {

void OpenUrlButton::Start() {
    if (auto* button = GetComponent<Button>()) click = button->onClick.Subscribe(this, [this] { OpenUrl(url); });
}

}  // namespace quillet
