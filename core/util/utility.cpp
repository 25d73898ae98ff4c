/*
 * Turns whole numbers into grouped text and hex text into colours. Grouping rules come from a
 * locale through FromLocale and sit in one shared object behind Current(), which
 * ChangeThousandsSeparator hands to GroupDigits; GroupDigits itself depends only on its arguments.
 * Bad input falls back instead of failing: English grouping for an unusable locale, 0 for an
 * unreadable colour pair.
 */
#include "core/util/utility.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <locale>
#include <optional>

namespace quillet {
namespace {

// Separators may lie outside ASCII: the narrow no-break space U+202F becomes the three bytes E2 80
// AF.
std::string Utf8(wchar_t c) {
    const auto code = static_cast<char32_t>(c);
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Built on first use, even when that first use is SetCurrentGrouping, which then overwrites it.
NumberGrouping& Current() {
    static NumberGrouping grouping = NumberGrouping::FromLocale("");
    return grouping;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters: tolower is undefined for a negative char other than EOF.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return std::nullopt;
}

// The byte of the pair at `at`; 0 (and a warning) for a missing or malformed pair.
int HexByte(std::string_view hex, std::size_t at, std::string_view original) {
    if (at + 2 <= hex.size()) {
        const auto high = HexDigit(hex[at]);
        const auto low = HexDigit(hex[at + 1]);
        if (high && low) return *high * 16 + *low;
    }
    spdlog::warn("HexToColor: \"{}\" is not a hex colour; a missing or bad pair reads as 0", original);
    return 0;
}

// `what` must not be empty, or the loop would never end.
void EraseAll(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

NumberGrouping NumberGrouping::FromLocale(const char* localeName) {
    try {
        const std::locale locale(localeName);
        const auto& punct = std::use_facet<std::numpunct<wchar_t>>(locale);
        NumberGrouping out{Utf8(punct.thousands_sep()), punct.grouping()};
        // The plain "C" locale has an empty grouping, so it too gets English commas.
        if (out.grouping.empty() || out.grouping.front() <= 0) return English();
        return out;
    } catch (const std::runtime_error&) {
        return English();  // the locale is not installed here
    }
}

std::string Utility::GroupDigits(long long value, const NumberGrouping& grouping) {
    const bool negative = value < 0;
    // Negated as unsigned, so the smallest int has its digits too.
    unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    std::size_t groupIndex = 0;
    int inGroup = 0;
    int groupSize = grouping.grouping.empty() ? 0 : grouping.grouping[0];
    for (std::size_t i = digits.size(); i-- > 0;) {
        // Checked before a digit is added, so no separator leads the number. With "\3\2", 1234567
        // becomes "12,34,567". A size of CHAR_MAX or one not above 0 ends grouping for all
        // remaining digits.
        if (groupSize > 0 && groupSize != CHAR_MAX && inGroup == groupSize) {
            out.insert(0, grouping.separator);
            inGroup = 0;
            // The last size given repeats for the rest of the digits.
            if (groupIndex + 1 < grouping.grouping.size()) groupSize = grouping.grouping[++groupIndex];
        }
        out.insert(out.begin(), digits[i]);
        ++inGroup;
    }
    // Added last so the sign never counts as a digit: -123 stays "-123".
    if (negative) out.insert(out.begin(), '-');
    return out;
}

std::string Utility::ChangeThousandsSeparator(int myScore) { return GroupDigits(myScore, Current()); }

const NumberGrouping& Utility::CurrentGrouping() { return Current(); }
void Utility::SetCurrentGrouping(NumberGrouping grouping) { Current() = std::move(grouping); }

Color Utility::HexToColor(std::string_view hex) {
    std::string text(hex);
    EraseAll(text, "0x");
    EraseAll(text, "#");
    const int r = HexByte(text, 0, hex);
    const int g = HexByte(text, 2, hex);
    const int b = HexByte(text, 4, hex);
    // Alpha is read only from exactly eight digits; any other length is opaque. "#3b3253" gives
    // 59, 50, 83 and 255, while empty text gives opaque black after three warnings.
    const int a = text.size() == 8 ? HexByte(text, 6, hex) : 255;
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace quillet
