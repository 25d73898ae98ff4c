/*
 * Looks texts up in whichever catalogue is current at the time of the call and falls back to the
 * source text. Results are returned as owned strings, so they stay valid after a language switch.
 * Ordinal chains the steps: rule, translation, then Format, which itself knows nothing of
 * catalogues.
 */
#include "platform/i18n/translate.h"

#include "platform/i18n/current_catalogue.h"

#include <array>
#include <charconv>

namespace quillet {
namespace {

// The source texts of the ordinal forms; a language's ordinal rule picks one, its catalogue
// translates it (German has one form, "{0}.", and writes it for all four).
constexpr std::string_view kOrdinalContext = "ordinal";
// The order must match the form numbers of the ordinal rules: with the built-in rule 22 gives form
// 1, so "{0}nd" and "22nd".
constexpr std::array<std::string_view, 4> kOrdinals{NC_("ordinal", "{0}st"), NC_("ordinal", "{0}nd"),
                                                    NC_("ordinal", "{0}rd"), NC_("ordinal", "{0}th")};

}  // namespace

// An empty context searches for the bare text, without a separator in the key.
std::string tr(std::string_view text) { return trc({}, text); }

std::string trc(std::string_view context, std::string_view text) {
    const std::string* found = CurrentCatalogue().Find(context, text);
    return found ? *found : std::string(text);
}

std::string trn(std::string_view singular, std::string_view plural, std::uint64_t n) {
    return std::string(CurrentCatalogue().Plural({}, singular, plural, n));
}

std::string Ordinal(std::uint64_t n) {
    const MessageCatalogue& catalogue = CurrentCatalogue();
    // A catalogue's rule may declare more forms than there are source texts here; form 5 then uses
    // the last, "{0}th".
    const auto form = std::min<std::size_t>(static_cast<std::size_t>(catalogue.OrdinalForm(n)), kOrdinals.size() - 1);
    const std::string* found = catalogue.Find(kOrdinalContext, kOrdinals[form]);
    // The temporary number string lives until the full expression ends, so the view passed to
    // Format stays valid during the call.
    return Format(found ? std::string_view(*found) : kOrdinals[form], {std::to_string(n)});
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    // Scans the pattern once and does not look into inserted arguments, so an argument that
    // contains "{1}" appears literally.
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            std::size_t index = 0;
            if (close != std::string_view::npos && close > i + 1) {
                const char* begin = pattern.data() + i + 1;
                const char* end = pattern.data() + close;
                const auto [stop, error] = std::from_chars(begin, end, index);
                // The index must fill the braces completely: "{0x}" is not a placeholder.
                if (error == std::errc{} && stop == end && index < args.size()) {
                    out.append(args.begin()[index]);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is copied after a failed match, so in "{a{0}" the first brace stays
        // and the {0} behind it is still replaced.
        out.push_back(pattern[i++]);
    }
    return out;
}

}  // namespace quillet
