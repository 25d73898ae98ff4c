/*
 * Splits a text into runs of one look, given as byte ranges into the source, so the text itself is
 * not copied. It works in three passes: find the known tags, pair each closing tag with its
 * opening one, then walk the paired tags and emit the text between them. A tag that is unknown,
 * malformed or unpaired remains part of the visible text.
 */
#include "platform/ui/rich_text.h"

#include <charconv>
#include <cstdint>

namespace quillet {
namespace {

enum class TagKind { Size, Color, Bold };

// Range and meaning of one tag, with both angle brackets included in the range. `matched` is set
// only by the pairing pass, and `size` and `color` matter only on opening tags.
struct Tag {
    std::size_t begin = 0, length = 0;
    TagKind kind = TagKind::Size;
    bool closing = false;
    bool matched = false;
    float size = 0;
    Color color;
};

// Returns -1 for a character that is not a hexadecimal digit, which makes the caller refuse the
// whole colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "FF8000" becomes 1, about 0.5, 0
    // and 1.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    return true;
}

// The tag whose '<' is at text[at], if it is one we know.
bool ParseTag(std::string_view text, std::size_t at, Tag& tag) {
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return false;
    // The text between the brackets: "<size=40>" has a length of 9 and the body "size=40".
    std::string_view body = text.substr(at + 1, close - at - 1);
    tag = {};
    tag.begin = at;
    tag.length = close - at + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "size") tag.kind = TagKind::Size;
        else if (body == "color") tag.kind = TagKind::Color;
        else if (body == "b") tag.kind = TagKind::Bold;
        else return false;
        return true;
    }
    if (body == "b") {
        tag.kind = TagKind::Bold;
        return true;
    }
    if (body.starts_with("size=")) {
        const std::string_view number = body.substr(5);
        int value = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The number must use up the whole body and lie from 1 to 1000, so "40px", "1.5" and "0"
        // all leave the tag as literal text.
        if (ec != std::errc() || end != number.data() + number.size() || value <= 0 || value > 1000) return false;
        tag.kind = TagKind::Size;
        tag.size = static_cast<float>(value);
        return true;
    }
    if (body.starts_with("color=#")) {
        tag.kind = TagKind::Color;
        return ParseHexColor(body.substr(7), tag.color);
    }
    return false;
}

}  // namespace

void ParseRichText(std::string_view text, bool richText, TextRunStyle base, std::vector<TextRun>& out) {
    out.clear();
    auto emit = [&](std::size_t begin, std::size_t end, const TextRun& look) {
        // Drops empty ranges, such as the one between two tags that touch.
        if (end <= begin) return;
        if (!out.empty()) {
            TextRun& last = out.back();
            if (last.begin + last.length == begin && last.size == look.size && last.bold == look.bold &&
                last.hasColor == look.hasColor && (!look.hasColor || last.color == look.color)) {
                last.length += end - begin;
                return;
            }
        }
        TextRun run = look;
        run.begin = begin;
        run.length = end - begin;
        out.push_back(run);
    };
    TextRun look;
    look.size = base.size;
    look.bold = base.bold;
    if (!richText) {
        emit(0, text.size(), look);
        return;
    }

    std::vector<Tag> tags;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        Tag tag;
        if (ParseTag(text, at, tag)) {
            tags.push_back(tag);
            // Moves to the tag's '>', so the search goes on right after it. After a '<' that
            // starts no tag, the search moves only one character, so "<<b>" still finds its "<b>".
            at += tag.length - 1;
        }
    }
    // Pair closing tags with the innermost open tag; anything unpaired stays literal text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (!tags[i].closing) {
            open.push_back(i);
        } else if (!open.empty() && tags[open.back()].kind == tags[i].kind) {
            tags[open.back()].matched = tags[i].matched = true;
            open.pop_back();
        }
    }

    std::vector<TextRun> stack;
    std::size_t cursor = 0;
    for (const Tag& tag : tags) {
        if (!tag.matched) continue;
        emit(cursor, tag.begin, look);
        cursor = tag.begin + tag.length;
        if (tag.closing) {
            // Brings back the look from before the opening tag. The stack cannot be empty here,
            // because paired tags nest properly and each opening one pushed a look.
            look = stack.back();
            stack.pop_back();
            continue;
        }
        // Saved before the change below, so the closing tag can undo it; nested tags add to the
        // look they start from.
        stack.push_back(look);
        switch (tag.kind) {
            case TagKind::Size: look.size = tag.size; break;
            case TagKind::Color:
                look.hasColor = true;
                look.color = tag.color;
                break;
            case TagKind::Bold: look.bold = true; break;
        }
    }
    // Emits what follows the last paired tag. For "a<b>c</b>" the runs are bytes 0 to 1 plain and
    // 4 to 5 bold, and this last range, 9 to 9, is empty and adds nothing.
    emit(cursor, text.size(), look);
}

}  // namespace quillet
