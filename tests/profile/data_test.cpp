// System language to the two letters of the country code.
#include "profile/data.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Pins single rows of the mapping, including those the language name would not suggest: both
// written forms of Chinese give "US" while plain Chinese gives "zh". The comparison is
// case-sensitive, so "US" and the "us" of English are different results.
TEST(DataTest, LanguageLettersFollowTheTable) {
    struct Case {
        SystemLanguage language;
        const char* letters;
    };
    const Case cases[] = {
        {SystemLanguage::ChineseSimplified, "US"}, {SystemLanguage::ChineseTraditional, "US"},
        {SystemLanguage::Chinese, "zh"},           {SystemLanguage::Japanese, "jp"},
        {SystemLanguage::Korean, "kr"},            {SystemLanguage::Belarusian, "by"},
        {SystemLanguage::Hebrew, "iw"},            {SystemLanguage::Indonesian, "in"},
        {SystemLanguage::English, "us"},           {SystemLanguage::SerboCroatian, "sh"},
        {SystemLanguage::Unknown, "un"},           {SystemLanguage::Vietnamese, "vi"},
    };
    for (const Case& c : cases) EXPECT_EQ(Data::LanguageLetter(c.language), c.letters) << SystemLanguageName(c.language);
}

// Walks the enumerators by number from 0 and takes Unknown as the last: a language declared after
// it would not be visited.
TEST(DataTest, EveryLanguageHasTwoLetters) {
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i)
        EXPECT_EQ(Data::LanguageLetter(static_cast<SystemLanguage>(i)).size(), 2u) << i;
}

}  // namespace
}  // namespace quillet
