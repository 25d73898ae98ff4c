/*
 * Picks the language and text size from this run's overrides, the stored settings and the system,
 * and makes them current. Setting overrides only stores them; they take effect at the next
 * ApplyPlayerLocale.
 */
#include "shell/locale/player_locale.h"

#include "core/util/utility.h"
#include "platform/i18n/languages.h"
#include "platform/i18n/translate.h"
#include "platform/system/preferred_locales.h"
#include "platform/ui/text_scale.h"
#include "profile/data.h"

#include <spdlog/spdlog.h>

namespace quillet {
namespace {

LocaleOverrides& Overrides() {
    static LocaleOverrides overrides;
    return overrides;
}

const GameLanguage& ChosenLanguage() {
    // An empty code is skipped silently, an unknown one with a warning; either way the next
    // candidate gets its turn.
    for (const std::string& code : {Overrides().language, Data::Language()}) {
        if (code.empty()) continue;
        if (const GameLanguage* language = FindGameLanguage(code)) return *language;
        spdlog::warn("The game does not speak '{}'; it follows the system's language instead.", code);
    }
    return LanguageForLocales(PreferredLocales());
}

}  // namespace

void SetLocaleOverrides(LocaleOverrides overrides) { Overrides() = std::move(overrides); }
const LocaleOverrides& CurrentLocaleOverrides() { return Overrides(); }

void ApplyPlayerLocale() {
    // The language comes first, because the digit separator below is itself a translated text.
    UseLanguage(ChosenLanguage());
    // TRANSLATORS: the separator between groups of three digits ("1,234,567").
    Utility::SetCurrentGrouping({trc("number", ","), "\3"});
    // An override of 0 or less counts as not given: with 0 and a stored 125, the scale becomes
    // 1.25.
    const int percent = Overrides().textSize > 0 ? Overrides().textSize : Data::TextSize();
    TextScale::Set(static_cast<float>(percent) / 100.0f);
}

}  // namespace quillet
