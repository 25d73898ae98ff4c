/*
 * Checks how locale names map to languages and which environment variable decides the system
 * language. The first test passes names straight to LanguageOfLocale, while the second sets
 * LC_ALL, LC_MESSAGES and LANG row by row and asks GetSystemLanguage. A guard object puts the
 * three variables back afterwards, because other tests in the process share them.
 */
#include "platform/system/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quillet {
namespace {

TEST(SystemLanguageTest, LocaleNames) {
    // The rows cover both separators, encoding and @ suffixes, swapped case and the older code iw
    // for Hebrew. Region or script picks the Chinese variant: CN and SG give simplified, TW, HK
    // and Hant traditional. A code with no language of its own here, such as hi, yields Unknown,
    // while C and POSIX count as English.
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"pt-BR", SystemLanguage::Portuguese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"he_IL.UTF-8", SystemLanguage::Hebrew},
        {"iw_IL", SystemLanguage::Hebrew},
        {"id_ID", SystemLanguage::Indonesian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"be_BY", SystemLanguage::Belarusian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"hi_IN", SystemLanguage::Unknown},
        {"xx", SystemLanguage::Unknown},
        {"DE_de", SystemLanguage::German},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemLanguageName(LanguageOfLocale(c.locale)), SystemLanguageName(c.language)) << c.locale;
}

class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (int i = 0; i < 3; ++i)
            if (const char* value = std::getenv(kNames[i])) saved[i] = value;
    }
    ~LocaleEnvironment() {
        // A variable that was absent goes in as null and is unset again, so no row's value
        // outlives the test.
        for (int i = 0; i < 3; ++i) Set(kNames[i], saved[i] ? saved[i]->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    // Slot i belongs to kNames[i].
    std::optional<std::string> saved[3];
};

TEST(SystemLanguageTest, TheFirstSetLocaleVariableWins) {
    LocaleEnvironment keep;
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        SystemLanguage expected;
    } cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", SystemLanguage::French},
        {nullptr, "de_DE.UTF-8", "es_ES.UTF-8", SystemLanguage::German},
        {"", "", "es_ES.UTF-8", SystemLanguage::Spanish},
        {nullptr, nullptr, nullptr, SystemLanguage::English},
    };
    // Each row writes all three variables, so nothing carries over from the row before. With
    // LC_ALL unset, de_DE in LC_MESSAGES beats es_ES in LANG.
    for (const auto& c : cases) {
        LocaleEnvironment::Set("LC_ALL", c.all);
        LocaleEnvironment::Set("LC_MESSAGES", c.messages);
        LocaleEnvironment::Set("LANG", c.lang);
        EXPECT_EQ(SystemLanguageName(GetSystemLanguage()), SystemLanguageName(c.expected));
    }
}

}  // namespace
}  // namespace quillet
