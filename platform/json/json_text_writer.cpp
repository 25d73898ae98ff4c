#include "platform/json/json_text_writer.h"

#include <algorithm>

namespace quillet {

void JsonTextWriter::Value(const std::string& value) {
    // Printable ASCII without quote or backslash is written as it is; anything else takes the
    // library's escapes (and its replacement of invalid UTF-8).
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
    });
    if (!plain) {
        out += DumpJson(OrderedJson(value));
        return;
    }
    out += '"';
    out += value;
    out += '"';
}

}  // namespace quillet
