/*
 * Joins the messages of a .mo file with two number rules and answers lookups by source text.
 * FromMo starts from a default catalogue, replaces each rule that the header supplies and takes
 * over the messages last. Lookups are const but build their key in one shared buffer, so two
 * threads must not search the same catalogue at once.
 */
#include "platform/i18n/message_catalogue.h"

namespace quillet {
namespace {

// English ordinals: 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st, 22nd, 23rd.
constexpr std::string_view kEnglishOrdinals =
    "nplurals=4; plural=(n%10==1 && n%100!=11 ? 0 : n%10==2 && n%100!=12 ? 1 : n%10==3 && n%100!=13 ? 2 : 3);";

}  // namespace

// Both English rules are dereferenced without a test, so their literals must stay parseable.
MessageCatalogue::MessageCatalogue() : pluralRule(PluralRule::English()), ordinalRule(*PluralRule::Parse(kEnglishOrdinals)) {}

std::optional<MessageCatalogue> MessageCatalogue::FromMo(std::string_view bytes, std::string& error) {
    auto file = ReadMoFile(bytes, error);
    if (!file) return std::nullopt;
    MessageCatalogue catalogue;
    for (const auto& [field, rule] : {std::pair{"Plural-Forms", &catalogue.pluralRule},
                                      std::pair{"X-Ordinal-Forms", &catalogue.ordinalRule}}) {
        const std::string_view value = HeaderField(file->header, field);
        if (value.empty()) continue;  // the English rule
        auto parsed = PluralRule::Parse(value);
        if (!parsed) {
            error = std::string("unreadable ") + field + " header: " + std::string(value);
            return std::nullopt;
        }
        *rule = *parsed;
    }
    // Moved only now because the header values read in the loop are views into file->header.
    catalogue.file = std::move(*file);
    return catalogue;
}

const std::string* MessageCatalogue::Find(std::string_view context, std::string_view text) const {
    // Clearing keeps the buffer's capacity, which spares most lookups an allocation.
    key.clear();
    if (!context.empty()) {
        key.append(context);
        key.push_back('\x04');
    }
    key.append(text);
    const auto found = file.messages.find(key);
    // msgfmt leaves untranslated messages out, so an empty form only comes from a damaged file.
    if (found == file.messages.end() || found->second.empty() || found->second.front().empty()) return nullptr;
    return &found->second.front();
}

std::string_view MessageCatalogue::Plural(std::string_view context, std::string_view singular,
                                          std::string_view plural, std::uint64_t n) const {
    const std::string* first = Find(context, singular);
    // The source texts follow English whatever pluralRule says: 1 takes the singular, 0 and 2 the
    // plural.
    if (!first) return n == 1 ? singular : plural;
    // Find has just left this message's key in the buffer and found it, so the second search
    // cannot miss.
    const auto& forms = file.messages.find(key)->second;
    const auto form = static_cast<std::size_t>(pluralRule.FormFor(n));
    // A message may hold fewer forms than the rule counts: form 2 of a two-form message falls back
    // to the first form, which Find has checked is not empty.
    return form < forms.size() && !forms[form].empty() ? std::string_view(forms[form]) : std::string_view(*first);
}

}  // namespace quillet
