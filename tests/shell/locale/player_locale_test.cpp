/*
 * Checks how the player's language, digit grouping and text size are chosen when the locale is
 * applied. Each case sets the sources it needs, which are the command-line overrides, the stored
 * settings and the LANG variable, then applies the locale and reads the resulting global state.
 * Because that state and the environment belong to the whole process, the fixture saves the
 * variables and puts everything back.
 */
#include "shell/locale/player_locale.h"

#include "core/util/utility.h"
#include "platform/i18n/languages.h"
#include "platform/i18n/translate.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/ui/text_scale.h"
#include "profile/data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace quillet {
namespace {

class PlayerLocaleTest : public ::testing::Test {
protected:
    PlayerLocaleTest() {
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        for (const char* name : {"LANG", "LANGUAGE"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        // LANGUAGE can take precedence over LANG, so it is removed to let the LANG value of each
        // case decide.
        unsetenv("LANGUAGE");
    }
    ~PlayerLocaleTest() override {
        // LANG is removed first, so that a variable that was not set before the test is not left
        // behind; the loop then restores the ones that were.
        unsetenv("LANG");
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
        SetLocaleOverrides({});
        UseLanguage(GameLanguages().front());
        Utility::SetCurrentGrouping(NumberGrouping::English());
        TextScale::Set(1);
    }
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(PlayerLocaleTest, TheCommandLineWinsOverTheSettingsWhichWinOverTheSystem) {
    const struct {
        const char* overrideLanguage;
        const char* stored;
        const char* systemLang;
        const char* expected;
    } cases[] = {
        {"", "", "C", "en"},
        {"", "", "ru_RU.UTF-8", "ru"},
        {"", "fr", "ru_RU.UTF-8", "fr"},
        {"de", "fr", "ru_RU.UTF-8", "de"},
        {"", "xx", "tr_TR", "tr"},  // a stored language the game does not speak: the system's
    };
    for (const auto& c : cases) {
        setenv("LANG", c.systemLang, 1);
        Data::SetLanguage(c.stored);
        // A size of 0 means no override, just as the empty string does for the language.
        SetLocaleOverrides({c.overrideLanguage, 0});
        ApplyPlayerLocale();
        EXPECT_EQ(CurrentLanguage().code, c.expected) << c.overrideLanguage << "/" << c.stored << "/" << c.systemLang;
    }
}

TEST_F(PlayerLocaleTest, DigitsAreGroupedAsTheLanguageGroupsThem) {
    // Russian groups with a no-break space, U+00A0, so an ordinary space would not match.
    for (const auto& [language, grouped] : {std::pair{"en", "1,234,567"}, std::pair{"de", "1.234.567"},
                                            std::pair{"ru", "1\u00a0234\u00a0567"}}) {
        SetLocaleOverrides({language, 0});
        ApplyPlayerLocale();
        EXPECT_EQ(Utility::ChangeThousandsSeparator(1234567), grouped) << language;
    }
}

TEST_F(PlayerLocaleTest, TextSizeComesFromTheCommandLineOrTheSettings) {
    const struct {
        int overrideSize;
        int stored;
        float scale;
    } cases[] = {{0, 100, 1}, {0, 150, 1.5f}, {0, 130, 1}, {125, 150, 1.25f}, {0, -5, 1}};
    // Stored sizes of 130 and -5 are not accepted and give a scale of 1, not 1.3 or a negative
    // one. An override of 125 beats the stored 150 and gives 1.25.
    for (const auto& c : cases) {
        PlayerPrefs::SetInt(Data::Key::TextSize, c.stored);
        SetLocaleOverrides({"", c.overrideSize});
        ApplyPlayerLocale();
        EXPECT_FLOAT_EQ(TextScale::Current(), c.scale) << c.overrideSize << "/" << c.stored;
    }
}

}  // namespace
}  // namespace quillet
