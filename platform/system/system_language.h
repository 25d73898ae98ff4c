#pragma once
// The language the desktop runs in, read from the locale variables (LC_ALL, then LC_MESSAGES, then
// LANG, the first one set wins). Languages the game does not tell apart read as Unknown.
#include <string_view>

namespace quillet {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The language of a locale name such as "de_DE.UTF-8", "pt-BR", "sr@latin" or "zh_TW".
// "C", "POSIX" and an empty name are the untranslated locale, whose messages are English.
SystemLanguage LanguageOfLocale(std::string_view locale);

// The language of the running process's locale variables.
SystemLanguage GetSystemLanguage();

// The English name of the language, for logs ("Chinese Simplified").
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace quillet
