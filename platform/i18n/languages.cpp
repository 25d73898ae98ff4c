/*
 * Holds one process-wide pair, a catalogue and the language it belongs to, and swaps both
 * together. A locale string is cut to its language part and matched against a fixed table; the
 * entry found then goes to UseLanguage, which loads its .mo file or falls back to the source
 * texts. Translate calls reach the same catalogue through CurrentCatalogue, so a switch takes
 * effect with the next lookup.
 */
#include "platform/i18n/languages.h"

#include "platform/i18n/current_catalogue.h"
#include "platform/system/paths.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>

namespace quillet {
namespace {

// English must stay at index 0: the start state, LanguageForLocales and UseLanguage all rely on
// it.
constexpr std::array<GameLanguage, 9> kLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"id", "Bahasa Indonesia"},
    {"it", "Italiano"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
    {"tr", "Türkçe"},
}};

struct State {
    MessageCatalogue catalogue;
    const GameLanguage* language = &kLanguages[0];
};

State& Current() {
    static State state;
    return state;
}

// "DE_de.UTF-8" gives "de"; a name without a separator is kept whole, and "_BR" gives an empty
// string, which FindGameLanguage refuses.
std::string LowerLanguagePart(std::string_view locale) {
    std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace

MessageCatalogue& CurrentCatalogue() { return Current().catalogue; }

std::span<const GameLanguage> GameLanguages() { return kLanguages; }

const GameLanguage* FindGameLanguage(std::string_view localeOrCode) {
    const std::string wanted = LowerLanguagePart(localeOrCode);
    if (wanted.empty()) return nullptr;
    // Older systems still name Indonesian "in".
    const std::string_view language = wanted == "in" ? std::string_view("id") : std::string_view(wanted);
    for (const GameLanguage& candidate : kLanguages)
        if (LowerLanguagePart(candidate.code) == language) return &candidate;
    return nullptr;
}

const GameLanguage& LanguageForLocales(const std::vector<std::string>& preferred) {
    for (const std::string& locale : preferred)
        if (const GameLanguage* found = FindGameLanguage(locale)) return *found;
    return kLanguages[0];
}

bool UseLanguage(const GameLanguage& language, const std::filesystem::path& folder) {
    State& state = Current();
    // Compared by address, and the address is kept below, so pass an entry of GameLanguages()
    // itself: a copy of the English entry would go looking for en.mo.
    if (&language == &kLanguages[0]) {  // the source texts, with the built-in English rules
        state.catalogue = MessageCatalogue();
        state.language = &language;
        return true;
    }
    const std::filesystem::path file = (folder.empty() ? Paths::LocaleDir() : folder) / (std::string(language.code) + ".mo");
    std::ifstream in(file, std::ios::binary);
    // Stands as the reason only when the stream does not open; FromMo writes its own when it
    // fails.
    std::string error = "the file cannot be opened";
    std::optional<MessageCatalogue> loaded;
    if (in) {
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        loaded = MessageCatalogue::FromMo(bytes, error);
    }
    if (!loaded) {
        spdlog::warn("Cannot use the {} texts in {}: {}; the game speaks English.", language.nativeName, file.string(), error);
        state.catalogue = MessageCatalogue();
        state.language = &kLanguages[0];
        return false;
    }
    // Frees the previous language's messages, so pointers and views from earlier Find or Plural
    // calls must not be kept across a switch.
    state.catalogue = std::move(*loaded);
    state.language = &language;
    return true;
}

const GameLanguage& CurrentLanguage() { return *Current().language; }

}  // namespace quillet
