#pragma once
// App-wide constants (version, sound folder, scene names, outside addresses), the settings kept in
// the preferences store (the two volumes, the game language, the text size), and the two letters of
// the device's system language.
#include "platform/system/system_language.h"

#include <string>
#include <string_view>

namespace quillet {

class Data {
public:
    static constexpr std::string_view version = "1.0.0";
    // Folder of the sound resources, put in front of every sound name.
    static constexpr std::string_view path_sound = "Sounds/";

    static constexpr std::string_view scene_splash = "0_Splash";
    static constexpr std::string_view scene_title = "1_Title";
    static constexpr std::string_view scene_home = "2_Home";
    static constexpr std::string_view scene_play = "3_Play";
    static constexpr std::string_view scene_result = "4_Result";

    // Outside addresses, from the settings.
    static const std::string& url_app();
    static const std::string& url_othergame();
    static const std::string& url_facebook();

    struct Key {
        static constexpr std::string_view VolumeEffect = "VolumeEffect";
        static constexpr std::string_view VolumeMusic = "VolumeMusic";
        static constexpr std::string_view Language = "Language";
        static constexpr std::string_view TextSize = "TextSize";
    };
    // 0 to 1, default 1.
    static float VolumeEffect();
    static void SetVolumeEffect(float value);
    static float VolumeMusic();
    static void SetVolumeMusic(float value);

    // The game language chosen in the settings ("de", "pt_BR"); empty (the default) follows the system.
    static std::string Language();
    static void SetLanguage(std::string_view code);
    // The size of every text, in percent of the designed size: one of kTextSizes; any other stored
    // value reads 100.
    static constexpr int kTextSizes[] = {100, 125, 150};
    static int TextSize();
    static void SetTextSize(int percent);

    // Two letters for the system language; a mix of language and country codes ("us", "jp", "kr",
    // "iw", ...), "US" for a language outside the table.
    static std::string GetSystemLanguageLetter();
    static std::string_view LanguageLetter(SystemLanguage language);
};

}  // namespace quillet
