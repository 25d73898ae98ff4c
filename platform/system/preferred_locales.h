#pragma once
// The languages the player's system prefers, best first, as locale names ("de_DE", "pt_BR", "fr"):
// the desktop's language settings, or the browser's languages in the browser build.
#include <string>
#include <vector>

namespace quillet {

std::vector<std::string> PreferredLocales();

}  // namespace quillet
