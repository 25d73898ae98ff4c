#pragma once
// One language's translations: the messages of a compiled catalogue with its plural rule
// ("Plural-Forms") and its ordinal rule ("X-Ordinal-Forms", the same syntax, picking among the ordinal
// messages of the "ordinal" context). An empty catalogue is the source language, English.
#include "platform/i18n/mo_file.h"
#include "platform/i18n/plural_rule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

class MessageCatalogue {
public:
    MessageCatalogue();
    // The catalogue in `bytes`; nullopt with the reason when they are not a catalogue or its header's
    // rules cannot be read.
    static std::optional<MessageCatalogue> FromMo(std::string_view bytes, std::string& error);

    // The translation of `text` (in `context`, when not empty), or null when it has none.
    const std::string* Find(std::string_view context, std::string_view text) const;
    // The plural form for `n` of the message with these source texts; the source text itself for
    // its English form when the catalogue has no translation.
    std::string_view Plural(std::string_view context, std::string_view singular, std::string_view plural,
                            std::uint64_t n) const;
    // Which ordinal form `n` takes.
    int OrdinalForm(std::uint64_t n) const { return ordinalRule.FormFor(n); }
    const PluralRule& PluralForms() const { return pluralRule; }

private:
    MoFile file;
    PluralRule pluralRule;
    PluralRule ordinalRule;
    mutable std::string key;  // context + '\x04' + text, reused between lookups
};

}  // namespace quillet
