#pragma once
// Opening an outside address in the desktop's browser. Only web addresses (http, https) are opened;
// anything else (file:, javascript:, a bare path, an option-like text) is refused and logged, because
// the addresses come from settings and must not become a way to run or open local things.
#include <string_view>

namespace quillet {

// True when `address` is an http or https address with a host and no spaces or control characters.
bool IsOpenableUrl(std::string_view address);

// Starts `xdg-open` with the address as its only argument (no shell in between) and returns at once.
// False when the address was refused or the launcher could not be started; a missing launcher is
// a warning once, not a line per call, until a later call starts it again.
bool OpenUrl(std::string_view address);

}  // namespace quillet
