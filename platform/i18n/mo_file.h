#pragma once
// Reads a compiled message catalogue (.mo, as msgfmt writes it, either byte order). Each message is
// keyed by its source text, with its context in front ("context\x04text") when it has one, and holds
// its translated forms: one, or one per plural form. The header (the translation of the empty text)
// is kept apart. Nothing in the bytes is trusted: every offset and length is checked.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet {

struct MoFile {
    std::string header;
    std::unordered_map<std::string, std::vector<std::string>> messages;
};

// nullopt, with the reason in `error`, when the bytes are not a readable catalogue.
std::optional<MoFile> ReadMoFile(std::string_view bytes, std::string& error);

// A field of a catalogue header ("Plural-Forms"), or empty when the header has none.
std::string_view HeaderField(std::string_view header, std::string_view name);

}  // namespace quillet
