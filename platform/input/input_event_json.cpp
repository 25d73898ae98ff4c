/*
 * Turns input events into single-line JSON objects and back, and streams such lines from and to a
 * record. The type decides which fields a line holds: writing and parsing both branch on it, so a
 * field added on one side must be added on the other. The reader hands each bounded line to the
 * parser, which checks the frame, then the type, then that type's fields, and stops at the first
 * failure with a reason. A failed line is counted and logged, and reading goes on with the next
 * one.
 */
#include "platform/input/input_event_json.h"

#include "platform/engine/float_chars.h"
#include "platform/json/json_records.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

namespace quillet {
namespace {

using Json = OrderedJson;
using Type = InputEvent::Type;

constexpr int kMaxPointerId = 63;

// Integral values as integers ("540"), others as the shortest text that reads back to the same float.
void AppendNumber(std::string& out, float value) {
    // The 1e9 bound keeps the cast to long long in range. 540.0f becomes "540", while 0.5f takes
    // the shortest-text path below.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f) {
        out += std::to_string(static_cast<long long>(value));
        return;
    }
    char buffer[32];
    // JSON has no infinity or NaN, so a non-finite value is stored as 0.
    char* end = FloatToChars(buffer, buffer + sizeof buffer, std::isfinite(value) ? value : 0.0f);
    out.append(buffer, end ? end : buffer);
}

// The library's dump adds the surrounding quotes and escapes the content, so a quote inside the
// text cannot end the string early.
void AppendString(std::string& out, const std::string& value) { out += Json(value).dump(); }

// Resize carries x and y without being a pointer event, which is why IsPointer alone does not
// decide this.
bool HasCoordinates(Type type) { return type == Type::Down || type == Type::Up || type == Type::Move || type == Type::Resize; }

bool ReadFloat(const Json& object, const char* name, float& out, std::string& error) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number()) {
        error = fmt::format("\"{}\" must be a number", name);
        return false;
    }
    const double value = it->get<double>();
    // Checked as a double before narrowing: 1e39 is a fine double but lies beyond float's maximum
    // of about 3.4e38, and converting it would be undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        error = fmt::format("\"{}\" is out of range", name);
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool ReadString(const Json& object, const char* name, std::string& out, std::string& error) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) {
        error = fmt::format("\"{}\" must be a string", name);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::string ToJsonLine(const InputEvent& event) {
    std::string out = "{\"frame\":";
    out += std::to_string(event.frame);
    out += ",\"type\":\"";
    out += TypeName(event.type);
    out += '"';
    if (HasCoordinates(event.type)) {
        out += ",\"x\":";
        AppendNumber(out, event.x);
        out += ",\"y\":";
        AppendNumber(out, event.y);
        // Pointer 0 is left out, and the parser gets it back from InputEvent's default.
        if (event.IsPointer() && event.pointerId != 0) out += ",\"pointer\":" + std::to_string(event.pointerId);
    }
    switch (event.type) {
        case Type::Key:
        case Type::KeyUp:
            out += ",\"key\":";
            AppendString(out, event.key);
            break;
        case Type::Text:
            out += ",\"text\":";
            AppendString(out, event.text);
            break;
        case Type::Focus:
        case Type::Background: out += event.value ? ",\"value\":true" : ",\"value\":false"; break;
        default: break;
    }
    out += '}';
    return out;
}

std::optional<InputEvent> ParseInputEventLine(std::string_view line, std::string& error) {
    // Comes before parsing, so an oversized line costs only a length comparison.
    if (line.size() > kMaxInputLineBytes) {
        error = fmt::format("longer than {} bytes", kMaxInputLineBytes);
        return std::nullopt;
    }
    // An event is a flat object, so the default depth limit only matters for nested values under
    // keys that are otherwise ignored.
    auto parsed = ParseJsonWithin(line, JsonLimits{}, error);
    if (!parsed) return std::nullopt;
    const Json& object = *parsed;
    if (!object.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    InputEvent event;
    auto frame = object.find("frame");
    // The sign is tested through long long because the field is unsigned: -1 would otherwise turn
    // into a huge frame number.
    if (frame == object.end() || !frame->is_number_integer() || frame->get<long long>() < 0) {
        error = "\"frame\" must be a non-negative integer";
        return std::nullopt;
    }
    event.frame = frame->get<unsigned long long>();
    std::string typeName;
    if (!ReadString(object, "type", typeName, error)) return std::nullopt;
    auto type = ParseTypeName(typeName);
    if (!type) {
        error = fmt::format("unknown type \"{}\"", typeName);
        return std::nullopt;
    }
    event.type = *type;
    // When x fails, y is not read, so the error names the first bad coordinate.
    if (HasCoordinates(event.type) &&
        (!ReadFloat(object, "x", event.x, error) || !ReadFloat(object, "y", event.y, error)))
        return std::nullopt;
    // A "pointer" on any other type, such as a resize, is ignored rather than rejected.
    if (event.IsPointer()) {
        if (auto pointer = object.find("pointer"); pointer != object.end()) {
            if (!pointer->is_number_integer() || pointer->get<long long>() < 0 || pointer->get<long long>() > kMaxPointerId) {
                error = fmt::format("\"pointer\" must be an integer from 0 to {}", kMaxPointerId);
                return std::nullopt;
            }
            event.pointerId = pointer->get<int>();
        }
    }
    switch (event.type) {
        case Type::Key:
        case Type::KeyUp:
            if (!ReadString(object, "key", event.key, error)) return std::nullopt;
            // A key event without a name is refused, whereas a text event may hold an empty
            // string.
            if (event.key.empty()) {
                error = "\"key\" is empty";
                return std::nullopt;
            }
            break;
        case Type::Text:
            if (!ReadString(object, "text", event.text, error)) return std::nullopt;
            break;
        case Type::Focus:
        case Type::Background: {
            auto value = object.find("value");
            if (value == object.end() || !value->is_boolean()) {
                error = "\"value\" must be true or false";
                return std::nullopt;
            }
            event.value = value->get<bool>();
            break;
        }
        default: break;
    }
    return event;
}

namespace {

// Reads one line into `buffer`, keeping at most `limit` bytes of it plus one (enough to tell that it
// was longer): the rest is read and dropped, so one huge line costs no memory. False at the end.
bool ReadBoundedLine(std::istream& in, std::string& buffer, std::size_t limit) {
    buffer.clear();
    // Reads from the stream buffer directly, which leaves the stream's own state flags alone; the
    // end has to be flagged by hand below.
    std::streambuf* source = in.rdbuf();
    bool any = false;
    for (int c = source->sbumpc(); c != std::char_traits<char>::eof(); c = source->sbumpc()) {
        any = true;
        if (c == '\n') return true;
        // With a limit of 65536 the buffer stops growing at 65537 bytes, just enough for the
        // parser's length check to fail.
        if (buffer.size() <= limit) buffer.push_back(static_cast<char>(c));
    }
    in.setstate(std::ios::eofbit);
    // A last line without a newline still counts as a line; the call after it finds nothing and
    // returns false.
    return any;
}

}  // namespace

bool InputEventReader::Next(InputEvent& out) {
    while (ReadBoundedLine(in, buffer, kMaxInputLineBytes)) {
        // Blank and broken lines are counted too, so the number in the warning matches the
        // position in the file.
        ++line;
        // Drops the carriage return of CRLF line ends, so a line holding only that counts as
        // blank.
        if (!buffer.empty() && buffer.back() == '\r') buffer.pop_back();
        if (buffer.find_first_not_of(" \t") == std::string::npos) continue;
        std::string error;
        if (auto event = ParseInputEventLine(buffer, error)) {
            // Reached only after a full parse, so `out` keeps its old content when no further
            // event is found.
            out = std::move(*event);
            return true;
        }
        ++broken;
        spdlog::warn("Input line {} is broken and was skipped: {}", line, error);
    }
    return false;
}

std::vector<InputEvent> InputEventReader::ReadAll(std::istream& in) {
    // The reader is local, so its count of broken lines is gone on return; a caller that needs it
    // must loop over Next itself.
    InputEventReader reader(in);
    std::vector<InputEvent> events;
    InputEvent event;
    while (reader.Next(event)) events.push_back(std::move(event));
    return events;
}

void InputEventWriter::Write(const InputEvent& event) {
    // One event stays on one line because the JSON dump escapes control characters: a typed
    // newline is written as a backslash and an n.
    out << ToJsonLine(event) << '\n';
    out.flush();
}

}  // namespace quillet
