#pragma once
// The language and the text size the game shows. The language is the one given on the command line
// (or in QUILLET_LANG), else the one chosen in the settings, else the first of the system's
// preferred languages that the game speaks, else English. The text size likewise: the command line
// (QUILLET_TEXT_SIZE), else the settings.
#include <string>

namespace quillet {

struct LocaleOverrides {
    std::string language;  // a language code ("de", "pt_BR"), or empty
    int textSize = 0;      // percent, or 0
};

// Overrides for this run only: they are not stored, and the settings show what is in force.
void SetLocaleOverrides(LocaleOverrides overrides);
const LocaleOverrides& CurrentLocaleOverrides();
// Makes the language, its digit grouping and the text size current. Texts already shown keep their
// language and size until their screen is built again.
void ApplyPlayerLocale();

}  // namespace quillet
