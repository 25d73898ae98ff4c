/*
 * Reads and writes the app's general preferences straight through PlayerPrefs, takes the outside
 * addresses from the current settings, and maps a system language to its two letters. No value is
 * cached here, so a getter asks the store again on each call.
 */
#include "profile/data.h"

#include "platform/prefs/prefs_store.h"
#include "platform/settings/settings.h"

#include <algorithm>
#include <iterator>

namespace quillet {

const std::string& Data::url_app() { return Settings::Current().addresses.storePage; }
const std::string& Data::url_othergame() { return Settings::Current().addresses.otherGames; }
const std::string& Data::url_facebook() { return Settings::Current().addresses.socialPage; }

// No clamping happens here in either direction; keeping the volume between 0 and 1 is up to the
// caller.
float Data::VolumeEffect() { return PlayerPrefs::GetFloat(Key::VolumeEffect, 1.0f); }
void Data::SetVolumeEffect(float value) { PlayerPrefs::SetFloat(Key::VolumeEffect, value); }
float Data::VolumeMusic() { return PlayerPrefs::GetFloat(Key::VolumeMusic, 1.0f); }
void Data::SetVolumeMusic(float value) { PlayerPrefs::SetFloat(Key::VolumeMusic, value); }

std::string Data::Language() { return PlayerPrefs::GetString(Key::Language); }
void Data::SetLanguage(std::string_view code) { PlayerPrefs::SetString(Key::Language, code); }

// The check is made on reading, not on writing: after SetTextSize(110) the store is given 110, yet
// this returns 100.
int Data::TextSize() {
    const int stored = PlayerPrefs::GetInt(Key::TextSize, 100);
    return std::find(std::begin(kTextSizes), std::end(kTextSizes), stored) != std::end(kTextSizes) ? stored : 100;
}
void Data::SetTextSize(int percent) { PlayerPrefs::SetInt(Key::TextSize, percent); }

std::string Data::GetSystemLanguageLetter() { return std::string(LanguageLetter(GetSystemLanguage())); }

// The views point at string literals, so they stay valid for the whole run. There is no default
// label, which lets a compiler that warns about unhandled enumerators point out a newly added
// language.
std::string_view Data::LanguageLetter(SystemLanguage language) {
    using L = SystemLanguage;
    switch (language) {
        case L::Afrikaans: return "af";
        case L::Arabic: return "ar";
        case L::Basque: return "eu";
        case L::Belarusian: return "by";
        case L::Bulgarian: return "bg";
        case L::Catalan: return "ca";
        case L::Chinese: return "zh";
        case L::Czech: return "cs";
        case L::Danish: return "da";
        case L::Dutch: return "nl";
        case L::English: return "us";
        case L::Estonian: return "et";
        case L::Faroese: return "fo";
        case L::Finnish: return "fi";
        case L::French: return "fr";
        case L::German: return "de";
        case L::Greek: return "el";
        case L::Hebrew: return "iw";
        case L::Hungarian: return "hu";
        case L::Icelandic: return "is";
        case L::Indonesian: return "in";
        case L::Italian: return "it";
        case L::Japanese: return "jp";
        case L::Korean: return "kr";
        case L::Latvian: return "lv";
        case L::Lithuanian: return "lt";
        case L::Norwegian: return "no";
        case L::Polish: return "pl";
        case L::Portuguese: return "pt";
        case L::Romanian: return "ro";
        case L::Russian: return "ru";
        case L::SerboCroatian: return "sh";
        case L::Slovak: return "sk";
        case L::Slovenian: return "sl";
        case L::Spanish: return "es";
        case L::Swedish: return "sv";
        case L::Thai: return "th";
        case L::Turkish: return "tr";
        case L::Ukrainian: return "uk";
        case L::Vietnamese: return "vi";
        case L::Unknown: return "un";
        // These two share the fallback with values outside the enumeration, while plain Chinese
        // gives "zh" and Unknown gives "un". The fallback is in capitals, so a case-sensitive
        // comparison tells it from the "us" of English.
        case L::ChineseSimplified:
        case L::ChineseTraditional: break;
    }
    return "US";
}

}  // namespace quillet
