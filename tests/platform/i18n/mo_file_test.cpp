/*
 * Feeds catalogues built in memory to ReadMoFile, first intact in both byte orders, then damaged
 * in one place at a time. A refused file must give no result and a non-empty error text.
 */
#include "platform/i18n/mo_file.h"

#include "tests/platform/i18n/mo_bytes.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace quillet {
namespace {

using testing::MoBytes;

// The empty key carries the header, \x04 parts a context from its message, and NUL parts plural
// forms. The literal is split after \x04 because the escape would otherwise swallow the letters
// "Bac" as hex digits, and the s suffix keeps text after an embedded NUL.
const std::vector<std::pair<std::string, std::string>> kMessages{
    {"", "Language: de\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
    {"PLAY", "SPIELEN"},
    {"menu\x04"s "Back", "Zurück"},
    {"{0} coin\0{0} coins"s, "{0} Münze\0{0} Münzen"s},
};

TEST(MoFileTest, ReadsMessagesContextsPluralsAndHeaderInBothByteOrders) {
    for (const bool bigEndian : {false, true}) {
        std::string error;
        const auto file = ReadMoFile(MoBytes(kMessages, bigEndian), error);
        ASSERT_TRUE(file) << error;
        EXPECT_EQ(file->messages.at("PLAY"), std::vector<std::string>{"SPIELEN"});
        EXPECT_EQ(file->messages.at("menu\x04"s "Back"), std::vector<std::string>{"Zurück"});
        // A plural message is found by its singular text alone.
        EXPECT_EQ(file->messages.at("{0} coin"), (std::vector<std::string>{"{0} Münze", "{0} Münzen"}));
        EXPECT_EQ(HeaderField(file->header, "Plural-Forms"), "nplurals=2; plural=(n != 1);");
        EXPECT_EQ(HeaderField(file->header, "Language"), "de");
        // A field name must match whole, so "Plural" does not find "Plural-Forms".
        EXPECT_EQ(HeaderField(file->header, "Plural"), "");
    }
}

TEST(MoFileTest, DamagedFilesAreRefusedWithAReason) {
    const std::string good = MoBytes(kMessages);
    // Overwrites one word in little-endian order, the order the good file is built in.
    const auto patched = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
        return bytes;
    };
    // The tables start at byte 28, so 28 + 4 is the first original's offset and 28 + 8 the second
    // original's length.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header cut short", good.substr(0, 20)},
        {"wrong magic", patched(0, 0x12345678)},
        {"unknown major revision", patched(4, 0x20000)},
        {"count beyond the file", patched(8, 0x7fffffff)},
        {"original table outside", patched(12, 0xfffffff0)},
        {"string offset outside", patched(28 + 4, static_cast<std::uint32_t>(good.size()))},
        {"string length outside", patched(28 + 8, 0xffffffff)},
        {"strings cut off", good.substr(0, good.size() - 12)},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadMoFile(c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
}  // namespace quillet
