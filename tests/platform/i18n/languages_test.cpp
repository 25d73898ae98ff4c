/*
 * Checks how a list of preferred locales is matched to a game language, and that each language in
 * the game's list can be switched to.
 */
#include "platform/i18n/languages.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(LanguagesTest, ThePreferredLocalesPickTheFirstLanguageTheGameSpeaks) {
    // The first match in order wins: "ja" is passed over and "fr-CA" gives "fr". When nothing
    // matches, the answer is "en".
    const struct {
        std::vector<std::string> preferred;
        const char* expected;
    } cases[] = {
        {{"de_DE"}, "de"},
        {{"ja", "fr-CA", "de"}, "fr"},
        {{"pt-PT"}, "pt_BR"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"in_ID"}, "id"},
        {{"RU"}, "ru"},
        {{"tr-TR@euro"}, "tr"},
        {{"en-GB", "de"}, "en"},
        {{"zh_CN", "ko"}, "en"},
        {{}, "en"},
        {{"", "-", "es_MX"}, "es"},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageForLocales(c.preferred).code, c.expected) << c.expected;
}

TEST(LanguagesTest, EveryShippedCatalogueLoads) {
    for (const GameLanguage& language : GameLanguages()) {
        EXPECT_TRUE(UseLanguage(language)) << language.code;
        EXPECT_EQ(CurrentLanguage().code, language.code);
    }
    // The current language outlives the test, so the first one is put back.
    UseLanguage(GameLanguages().front());
}

}  // namespace
}  // namespace quillet
