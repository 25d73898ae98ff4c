/*
 * Checks that a gettext-style plural rule, once parsed, picks the right form number for a count,
 * and that text which is not a usable rule yields none. One test walks a table of rule, count and
 * expected form through Parse and then FormFor. The other hands Parse rules with a missing part, a
 * bad number of forms, a broken expression, or too much nesting or length.
 */
#include "platform/i18n/plural_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

// The n%100 tests catch the teens: 111 ends in 1, but 111%100 is 11, so it fails the first test,
// is not in 2 to 4 either, and gets form 2.
constexpr const char* kRussian =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
constexpr const char* kEnglishOrdinal =
    "nplurals=4; plural=(n%10==1 && n%100!=11 ? 0 : n%10==2 && n%100!=12 ? 1 : n%10==3 && n%100!=13 ? 2 : 3);";

TEST(PluralRuleTest, FormsOfRealRules) {
    const struct {
        const char* rule;
        std::uint64_t n;
        int form;
    } cases[] = {
        {kRussian, 1, 0},       {kRussian, 21, 0},      {kRussian, 11, 2},  {kRussian, 2, 1},
        {kRussian, 24, 1},      {kRussian, 12, 2},      {kRussian, 5, 2},   {kRussian, 0, 2},
        {kRussian, 111, 2},     {kRussian, 101, 0},     {kEnglishOrdinal, 1, 0}, {kEnglishOrdinal, 2, 1},
        {kEnglishOrdinal, 3, 2}, {kEnglishOrdinal, 4, 3}, {kEnglishOrdinal, 11, 3}, {kEnglishOrdinal, 12, 3},
        {kEnglishOrdinal, 13, 3}, {kEnglishOrdinal, 22, 1}, {kEnglishOrdinal, 101, 0},
        {"nplurals=2; plural=(n > 1);", 0, 0},   {"nplurals=2; plural=(n > 1);", 2, 1},
        {"nplurals=1; plural=0;", 7, 0},
        {"nplurals=2; plural=n != 1", 1, 0},     // no final semicolon
        {" nplurals = 2 ; plural = !(n == 1) ;", 3, 1},
        {"nplurals=3; plural=n-1-1+2*3/3%4;", 3, 2},  // left-to-right arithmetic: ((3-1-1)+(2*3/3)%4)
        {"nplurals=2; plural=7;", 1, 1},          // past the last form: the last
        {"nplurals=2; plural=n/0;", 5, 0},        // division by zero picks form 0
        {"nplurals=2; plural=n%0;", 5, 0},
    };
    for (const auto& c : cases) {
        const auto rule = PluralRule::Parse(c.rule);
        // A fatal check, because the next line dereferences the result.
        ASSERT_TRUE(rule) << c.rule;
        EXPECT_EQ(rule->FormFor(c.n), c.form) << c.rule << " n=" << c.n;
    }
}

TEST(PluralRuleTest, MalformedRulesAreRefused) {
    // The parentheses balance, so only the depth of 500 can get this rule refused.
    const std::string deep = "nplurals=2; plural=" + std::string(500, '(') + "n" + std::string(500, ')') + ";";
    // A flat sum of 2001 terms: correct grammar without nesting, refused for its length alone.
    std::string wide = "nplurals=2; plural=n";
    for (int i = 0; i < 2000; ++i) wide += "+n";
    const std::string cases[] = {
        "",
        "plural=n;",
        "nplurals=2;",
        "nplurals=0; plural=0;",
        "nplurals=99; plural=0;",
        "nplurals=x; plural=0;",
        "nplurals=2; plural=(n;",
        "nplurals=2; plural=n ? 1;",
        "nplurals=2; plural=n == ;",
        "nplurals=2; plural=m;",
        "nplurals=2; plural=n 1;",
        "nplurals=2; plural=99999999999999999999999;",
        deep,
        wide,
    };
    for (const auto& c : cases) EXPECT_FALSE(PluralRule::Parse(c)) << c.substr(0, 60);
}

}  // namespace
}  // namespace quillet
