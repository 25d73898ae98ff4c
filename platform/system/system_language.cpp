/*
 * Turns the process's locale variables into a SystemLanguage value. GetSystemLanguage picks the
 * variable and LanguageOfLocale cuts its text down to the language code, which is looked up in a
 * table. Chinese leaves that path early, because its result also depends on the script or region
 * after the code. SystemLanguageName goes from the enum back to text through a second table, which
 * is indexed by the enum's value.
 */
#include "platform/system/system_language.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace quillet {
namespace {

// One row of the lookup table. The code must be in lower case, because the locale's code is
// lowered before an exact comparison.
struct LanguageCode {
    std::string_view code;  // ISO 639 code, lower case
    SystemLanguage language;
};

// Several codes name one language: old and new codes (iw/he, in/id), the Norwegian written forms,
// and the languages of the Serbo-Croatian family.
constexpr std::array kLanguageCodes{
    LanguageCode{"af", SystemLanguage::Afrikaans},  LanguageCode{"ar", SystemLanguage::Arabic},
    LanguageCode{"eu", SystemLanguage::Basque},     LanguageCode{"be", SystemLanguage::Belarusian},
    LanguageCode{"bg", SystemLanguage::Bulgarian},  LanguageCode{"ca", SystemLanguage::Catalan},
    LanguageCode{"cs", SystemLanguage::Czech},      LanguageCode{"da", SystemLanguage::Danish},
    LanguageCode{"nl", SystemLanguage::Dutch},      LanguageCode{"en", SystemLanguage::English},
    LanguageCode{"et", SystemLanguage::Estonian},   LanguageCode{"fo", SystemLanguage::Faroese},
    LanguageCode{"fi", SystemLanguage::Finnish},    LanguageCode{"fr", SystemLanguage::French},
    LanguageCode{"de", SystemLanguage::German},     LanguageCode{"el", SystemLanguage::Greek},
    LanguageCode{"he", SystemLanguage::Hebrew},     LanguageCode{"iw", SystemLanguage::Hebrew},
    LanguageCode{"hu", SystemLanguage::Hungarian},  LanguageCode{"is", SystemLanguage::Icelandic},
    LanguageCode{"id", SystemLanguage::Indonesian}, LanguageCode{"in", SystemLanguage::Indonesian},
    LanguageCode{"it", SystemLanguage::Italian},    LanguageCode{"ja", SystemLanguage::Japanese},
    LanguageCode{"ko", SystemLanguage::Korean},     LanguageCode{"lv", SystemLanguage::Latvian},
    LanguageCode{"lt", SystemLanguage::Lithuanian}, LanguageCode{"no", SystemLanguage::Norwegian},
    LanguageCode{"nb", SystemLanguage::Norwegian},  LanguageCode{"nn", SystemLanguage::Norwegian},
    LanguageCode{"pl", SystemLanguage::Polish},     LanguageCode{"pt", SystemLanguage::Portuguese},
    LanguageCode{"ro", SystemLanguage::Romanian},   LanguageCode{"ru", SystemLanguage::Russian},
    LanguageCode{"sh", SystemLanguage::SerboCroatian}, LanguageCode{"sr", SystemLanguage::SerboCroatian},
    LanguageCode{"hr", SystemLanguage::SerboCroatian}, LanguageCode{"bs", SystemLanguage::SerboCroatian},
    LanguageCode{"sk", SystemLanguage::Slovak},     LanguageCode{"sl", SystemLanguage::Slovenian},
    LanguageCode{"es", SystemLanguage::Spanish},    LanguageCode{"sv", SystemLanguage::Swedish},
    LanguageCode{"th", SystemLanguage::Thai},       LanguageCode{"tr", SystemLanguage::Turkish},
    LanguageCode{"uk", SystemLanguage::Ukrainian},  LanguageCode{"vi", SystemLanguage::Vietnamese},
};

// Indexed by the enum's value, so the names must stay in the enum's order and Unknown must stay
// the last enumerator, as it sets the size. A surplus name does not compile, but a forgotten one
// compiles and leaves an empty text at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(SystemLanguage::Unknown) + 1> kNames{
    "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian",  "Catalan",   "Chinese",
    "Czech",     "Danish",    "Dutch",      "English",    "Estonian",   "Faroese",   "Finnish",
    "French",    "German",    "Greek",      "Hebrew",     "Hungarian",  "Icelandic", "Indonesian",
    "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian", "Russian",    "Serbo-Croatian", "Slovak", "Slovenian", "Spanish",
    "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "Chinese Simplified",
    "Chinese Traditional", "Unknown",
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which a plain char above 127 can be.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Chinese splits by script: an explicit script wins, else the region that writes it.
SystemLanguage ChineseOf(std::string_view rest) {
    const std::string tail = Lower(rest);
    // The script is searched for anywhere in the tail and before the regions, so "zh_Hans_HK" is
    // Simplified although "hk" alone would mean Traditional.
    if (tail.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
    if (tail.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
    // Regions count only at the start of the tail, where "zh_TW.UTF-8" leaves "tw.utf-8"; a
    // charset or modifier may follow.
    for (std::string_view region : {"tw", "hk", "mo"})
        if (tail.starts_with(region)) return SystemLanguage::ChineseTraditional;
    for (std::string_view region : {"cn", "sg"})
        if (tail.starts_with(region)) return SystemLanguage::ChineseSimplified;
    // A bare "zh", or one with some other region, stays plain Chinese.
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // The "C." prefix takes in names such as "C.UTF-8".
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return SystemLanguage::English;
    // The code ends at the first separator: "pt-BR" gives "pt" and "sr@latin" gives "sr". Without
    // a separator `end` is npos and substr takes the whole name.
    const auto end = locale.find_first_of("_-.@");
    const std::string code = Lower(locale.substr(0, end));
    if (code == "zh") {
        // The npos check comes first because npos + 1 wraps to 0, which would pass the whole name
        // on as the tail.
        std::string_view rest = end == std::string_view::npos ? std::string_view{} : locale.substr(end + 1);
        return ChineseOf(rest);
    }
    // "zh" has no row in the table, so Chinese has to be handled before this search.
    for (const auto& entry : kLanguageCodes)
        if (entry.code == code) return entry.language;
    return SystemLanguage::Unknown;
}

SystemLanguage GetSystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides, even when its language is unknown:
        // LC_ALL=C with LANG=de_DE gives English, while an empty LC_ALL is passed over.
        if (value && *value) return LanguageOfLocale(value);
    }
    return SystemLanguage::English;
}

std::string_view SystemLanguageName(SystemLanguage language) {
    // There is no range check, so `language` must be one of the enumerators.
    return kNames[static_cast<std::size_t>(language)];
}

}  // namespace quillet
