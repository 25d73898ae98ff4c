#pragma once
// The translate calls: every text the player reads goes through one of them, so it shows in the
// player's language. The source texts are English; the translations live in po/<language>.po, which
// the build compiles into the catalogues the game loads (see po/README.md for adding a text).
//
//   label->text = tr("PLAY");                                 // a plain text
//   label->text = trc("menu", "Back");                        // the same English in another sense
//   label->text = Format(trn("{0} coin", "{0} coins", n),    // a count: the language's plural form
//                        {Utility::ChangeThousandsSeparator(n)});
//   label->text = Ordinal(rank);                              // "1st", "1.", "1er", "1-й"
//   static const char* const kNames[] = {N_("Easy"), N_("Hard")};  // marked here, tr(kNames[i]) later
//   Utility::ChangeThousandsSeparator(n)                    // numbers: grouped as the language groups them
//
// Placeholders are {0}, {1} ...: a translation may move them, so build sentences with Format rather
// than by joining pieces. Texts that are log lines, stored keys or file names are not translated.
// Calls are cheap (one hash lookup) but screens translate when they build or change a text, not
// every frame. Changing the language does not change texts already shown; the settings reload the
// scene after a change.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quillet {

std::string tr(std::string_view text);
std::string trc(std::string_view context, std::string_view text);
// The form of `singular`/`plural` that `n` takes in the current language (placeholders left as they
// are: pass the number, grouped as the screens show numbers, to Format).
std::string trn(std::string_view singular, std::string_view plural, std::uint64_t n);
// `n` as an ordinal number of the current language.
std::string Ordinal(std::uint64_t n);

// `pattern` with {0}, {1} ... replaced by the arguments; a placeholder without an argument and any
// other brace are kept as they stand, so a faulty translation shows oddly but never fails.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

// Mark a text for the catalogue where it is written (tables of texts translated later with tr or trc).
constexpr const char* N_(const char* text) { return text; }
constexpr const char* NC_(const char* /*context*/, const char* text) { return text; }

}  // namespace quillet
