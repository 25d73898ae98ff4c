/*
 * Checks placeholder replacement, ordinals, the fallback to English and the plural forms of a
 * message catalogue. The current language is state shared by the whole process: Ordinal and tr
 * read it, UseLanguage changes it, and the fixture puts it back after each test. The catalogue
 * tests do not touch that state; they build the bytes of a catalogue in memory and question the
 * parsed object directly.
 */
#include "platform/i18n/translate.h"

#include "platform/i18n/languages.h"
#include "platform/i18n/message_catalogue.h"
#include "tests/platform/i18n/mo_bytes.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace quillet {
namespace {

// Every case leaves the game in English, as the other tests expect it.
class TranslateTest : public ::testing::Test {
protected:
    // Runs even when a fatal check has ended the test early, so a language chosen by one case
    // cannot leak into the next.
    ~TranslateTest() override { UseLanguage(GameLanguages().front()); }
    // The fatal check returns from Use only; the calling test is marked as failed but goes on.
    static void Use(std::string_view code) { ASSERT_TRUE(UseLanguage(*FindGameLanguage(code))) << code; }
};

TEST_F(TranslateTest, FormatReplacesNumberedPlaceholdersAndKeepsEverythingElse) {
    const struct {
        const char* pattern;
        std::string expected;
    } cases[] = {
        {"{0} coins", "12 coins"},
        {"{1} before {0}", "b before 12"},
        {"{2} has no argument", "{2} has no argument"},
        {"{} {x} {0", "{} {x} {0"},
        {"{{0}}", "{12}"},
        {"", ""},
        {"{-1} {99999999999999999999}", "{-1} {99999999999999999999}"},
    };
    // Braces have no escape: in "{{0}}" the inner {0} becomes 12 and the outer pair stays, which
    // gives "{12}". A number with no argument behind it, here 2 or above, leaves its placeholder
    // as written.
    for (const auto& c : cases) EXPECT_EQ(Format(c.pattern, {"12", "b"}), c.expected) << c.pattern;
}

TEST_F(TranslateTest, OrdinalsFollowTheLanguage) {
    const struct {
        const char* language;
        std::uint64_t n;
        const char* expected;
    } cases[] = {
        {"en", 1, "1st"},   {"en", 2, "2nd"},   {"en", 3, "3rd"},  {"en", 4, "4th"},   {"en", 11, "11th"},
        {"en", 12, "12th"}, {"en", 13, "13th"}, {"en", 21, "21st"}, {"en", 22, "22nd"}, {"en", 101, "101st"},
        {"en", 111, "111th"}, {"de", 1, "1."},  {"de", 22, "22."}, {"fr", 1, "1er"},  {"fr", 2, "2e"},
        {"fr", 21, "21e"},  {"ru", 3, "3-й"},   {"id", 2, "ke-2"}, {"es", 1, "1.º"},  {"tr", 5, "5."},
    };
    for (const auto& c : cases) {
        Use(c.language);
        EXPECT_EQ(Ordinal(c.n), c.expected) << c.language << " " << c.n;
    }
}

TEST_F(TranslateTest, AMissingCatalogueFallsBackToEnglish) {
    Use("de");
    EXPECT_FALSE(UseLanguage(*FindGameLanguage("ru"), "/nonexistent"));
    EXPECT_EQ(CurrentLanguage().code, "en");
    // German would give "23." here, so this shows that the ordinal rules went back to English
    // along with the language code.
    EXPECT_EQ(Ordinal(23), "23rd");
    EXPECT_EQ(tr("PLAY"), "PLAY");
}

TEST_F(TranslateTest, PluralFormsOfACatalogue) {
    // The entry with the empty key is the header that holds the plural rule. The other keys join
    // singular and plural with a NUL, and the s suffix keeps the text after that NUL, which a
    // plain literal would lose on conversion to a string.
    const std::string bytes = testing::MoBytes({
        {"", "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
             "(n%100<10 || n%100>=20) ? 1 : 2);\n"},
        {"{0} coin\0{0} coins"s, "{0} монета\0{0} монеты\0{0} монет"s},
        {"{0} star\0{0} stars"s, "{0} звезда\0\0"s},  // forms left empty fall back to the first
    });
    std::string error;
    const auto catalogue = MessageCatalogue::FromMo(bytes, error);
    ASSERT_TRUE(catalogue) << error;
    const struct {
        const char* singular;
        const char* plural;
        std::uint64_t n;
        const char* expected;
    } cases[] = {
        {"{0} coin", "{0} coins", 1, "{0} монета"},  {"{0} coin", "{0} coins", 3, "{0} монеты"},
        {"{0} coin", "{0} coins", 11, "{0} монет"},  {"{0} coin", "{0} coins", 21, "{0} монета"},
        {"{0} star", "{0} stars", 5, "{0} звезда"},  {"{0} gem", "{0} gems", 1, "{0} gem"},
        {"{0} gem", "{0} gems", 0, "{0} gems"},
    };
    // For 5 stars the rule picks form 2, which is empty, so form 0 is used. Gems are not in the
    // catalogue, so the English arguments come back: the singular for 1, the plural for 0.
    for (const auto& c : cases)
        EXPECT_EQ(catalogue->Plural({}, c.singular, c.plural, c.n), c.expected) << c.singular << " " << c.n;
}

TEST_F(TranslateTest, ACatalogueWithAnUnreadableRuleIsRefused) {
    std::string error;
    EXPECT_FALSE(MessageCatalogue::FromMo(testing::MoBytes({{"", "Plural-Forms: nplurals=2; plural=(n;\n"}}), error));
    EXPECT_NE(error.find("Plural-Forms"), std::string::npos) << error;
}

}  // namespace
}  // namespace quillet
