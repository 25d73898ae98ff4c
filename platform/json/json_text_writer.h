#pragma once
// Writes a record as compact JSON text straight into a caller's buffer: the same text DumpJson gives
// for JsonValue<T>::Write(record), without building a JSON value first. A record saved on every step
// of a game reuses the buffer's memory and allocates nothing once the buffer has grown.
//
// Ints, bools, lists and nested records are written here; text is written here when it needs no
// escape, and every other value (floats, escaped text) goes through the JSON value, so the result
// stays the library's own text.
#include "platform/json/json_records.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

class JsonTextWriter {
public:
    // Appends to `out`.
    explicit JsonTextWriter(std::string& out) : out(out) {}

    // A whole record: '{', its fields in visiting order, '}'.
    template <JsonRecord T>
    void Record(const T& record) {
        const bool outer = first;
        first = true;
        out += '{';
        VisitFields(record, *this);
        out += '}';
        first = outer;
    }

    // One field of the record being written. `name` is a plain identifier (no escapes).
    template <class T>
    void operator()(const char* name, const T& value) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;
        out += "\":";
        Value(value);
    }

    // Opens and closes a record whose fields the caller visits itself.
    void BeginRecord() {
        first = true;
        out += '{';
    }
    void EndRecord() { out += '}'; }

private:
    void Value(int value) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, end);
    }
    void Value(bool value) { out += value ? "true" : "false"; }
    void Value(const std::string& value);
    template <class T>
    void Value(const std::vector<T>& values) {
        out += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out += ',';
            Value(values[i]);
        }
        out += ']';
    }
    template <class T>
    void Value(const std::optional<T>& value) {
        if (value)
            Value(*value);
        else
            out += "null";
    }
    template <JsonRecord T>
    void Value(const T& record) {
        Record(record);
    }
    template <class T>
    void Value(const T& other) {
        out += DumpJson(JsonValue<T>::Write(other));
    }

    std::string& out;
    bool first = true;
};

}  // namespace quillet
