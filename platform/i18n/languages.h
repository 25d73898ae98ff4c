#pragma once
// The languages the game speaks and which one is in use. The current language's catalogue is loaded
// from the locale folder (Paths::LocaleDir()) when it is chosen; English, the source texts, needs none.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct GameLanguage {
    std::string_view code;        // the catalogue's name: "de", "pt_BR"
    std::string_view nativeName;  // as the language's speakers write it, for the settings
};

// English first, then the others in the order the settings list them.
std::span<const GameLanguage> GameLanguages();
// The shipped language for a code ("de", "pt-BR", "pt_PT", "DE_de.UTF-8"), or null when none matches:
// the language must match, a region only picks between variants (every Portuguese reads Brazilian).
const GameLanguage* FindGameLanguage(std::string_view localeOrCode);
// The first of the system's preferred locales (best first) that the game speaks, else English.
const GameLanguage& LanguageForLocales(const std::vector<std::string>& preferred);

// Makes `language` current, loading its catalogue from `folder` (the locale folder when empty).
// On a missing or unreadable catalogue it logs why, falls back to English and returns false.
bool UseLanguage(const GameLanguage& language, const std::filesystem::path& folder = {});
const GameLanguage& CurrentLanguage();

}  // namespace quillet
