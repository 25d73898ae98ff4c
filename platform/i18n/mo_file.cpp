/*
 * Decodes a .mo image into owned strings, so the result does not depend on the input bytes
 * afterwards. ReadMoFile checks size, magic number, revision and message count in that order, then
 * walks two parallel tables, source texts and translations, by the same index. Reads go through
 * Bytes, which handles byte order and bounds. HeaderField later picks single lines out of the
 * header text stored on the way.
 */
#include "platform/i18n/mo_file.h"

#include <cstdint>

namespace quillet {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// The magic number as it appears when a big-endian file is read as little-endian.
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr std::size_t kHeaderBytes = 28;

class Bytes {
public:
    Bytes(std::string_view data, bool swapped) : data(data), swapped(swapped) {}

    // The 64-bit position keeps sums of 32-bit file offsets from wrapping before the bounds test.
    std::optional<std::uint32_t> Word(std::uint64_t at) const {
        if (at + 4 > data.size()) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(data[static_cast<std::size_t>(at) + static_cast<std::size_t>(i)]);
            // Shifting makes the result independent of the machine's own byte order: bytes 01 02
            // 03 04 give 0x04030201, or 0x01020304 when swapped.
            v |= static_cast<std::uint32_t>(byte) << (swapped ? 8 * (3 - i) : 8 * i);
        }
        return v;
    }
    // The string of table entry `index` (a length and an offset), which must end in the NUL that
    // msgfmt writes after each string and the length leaves out.
    std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const {
        const std::uint64_t entry = static_cast<std::uint64_t>(table) + 8ull * index;
        const auto length = Word(entry), offset = Word(entry + 4);
        if (!length || !offset) return std::nullopt;
        // The sum is widened before adding, and >= rather than > reserves a place for the closing
        // NUL.
        if (static_cast<std::uint64_t>(*offset) + *length >= data.size() || data[*offset + *length] != '\0')
            return std::nullopt;
        return data.substr(*offset, *length);
    }

private:
    std::string_view data;
    bool swapped;
};

// Yields at least one form: "a\0b" splits into "a" and "b", and an empty text gives one empty
// form.
std::vector<std::string> SplitForms(std::string_view text) {
    std::vector<std::string> forms;
    std::size_t start = 0;
    while (true) {
        const std::size_t nul = text.find('\0', start);
        forms.emplace_back(text.substr(start, nul == std::string_view::npos ? std::string_view::npos : nul - start));
        if (nul == std::string_view::npos) break;
        start = nul + 1;
    }
    return forms;
}

}  // namespace

std::optional<MoFile> ReadMoFile(std::string_view data, std::string& error) {
    if (data.size() < kHeaderBytes) {
        error = "too short for a message catalogue";
        return std::nullopt;
    }
    const auto magic = Bytes(data, false).Word(0);
    if (magic != kMagic && magic != kSwappedMagic) {
        error = "not a message catalogue (wrong magic number)";
        return std::nullopt;
    }
    const Bytes bytes(data, magic == kSwappedMagic);
    const auto revision = bytes.Word(4);
    // These three are dereferenced below without a test; the kHeaderBytes check guarantees that
    // they exist.
    const auto count = bytes.Word(8), originals = bytes.Word(12), translations = bytes.Word(16);
    // The upper half is the major revision, so 0x00010000 passes and 0x00020000 is refused; the
    // lower half is ignored.
    if (!revision || (*revision >> 16) > 1) {
        error = "a message catalogue of an unknown revision";
        return std::nullopt;
    }
    // Each message takes two 8-byte table entries, so a count the file cannot hold is refused before
    // anything is reserved for it.
    if (*count > data.size() / 16) {
        error = "the message count is larger than the file";
        return std::nullopt;
    }
    MoFile file;
    file.messages.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto original = bytes.String(*originals, i), translation = bytes.String(*translations, i);
        if (!original || !translation) {
            error = "message " + std::to_string(i) + " lies outside the file";
            return std::nullopt;
        }
        // The key is the singular source text (with its context); the plural source text follows a NUL.
        const std::string_view key = original->substr(0, original->find('\0'));
        // A message with a context is not mistaken for the header, since its key holds at least
        // the '\x04' separator.
        if (key.empty()) {
            file.header.assign(*translation);
            continue;
        }
        // When a key occurs twice, the later message wins.
        file.messages.insert_or_assign(std::string(key), SplitForms(*translation));
    }
    return file;
}

// Returns a view into `header`, which must outlive it. The name has to start a line and be
// followed directly by ':', so "Plural-Forms" does not match a longer field name that begins the
// same way.
std::string_view HeaderField(std::string_view header, std::string_view name) {
    std::size_t start = 0;
    while (start < header.size()) {
        // The minimum turns "no newline found" into the end of the text, so a last line without
        // one is still read.
        const std::size_t end = std::min(header.find('\n', start), header.size());
        const std::string_view line = header.substr(start, end - start);
        if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':') {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return value;
        }
        start = end + 1;
    }
    return {};
}

}  // namespace quillet
