/*
 * Parses stored text into JSON values under a depth limit, and writes values back as text. Parsing
 * is layered: ParseJsonWithin only reports a reason, ParseJson logs it under the value's key, and
 * ParseObject also demands an object. Malformed text ends as nullopt or false, not as an
 * exception.
 */
#include "platform/json/json_records.h"

#include "platform/engine/float_chars.h"

#include <spdlog/spdlog.h>

namespace quillet {

std::optional<OrderedJson> ParseJsonWithin(std::string_view text, const JsonLimits& limits, std::string& error) {
    bool tooDeep = false;
    // The callback sees the depth outside the container being opened; discarding a too-deep container
    // right away keeps hostile text from building a huge tree before it is rejected.
    auto limitDepth = [&](int depth, OrderedJson::parse_event_t event, OrderedJson&) {
        const bool opens = event == OrderedJson::parse_event_t::object_start ||
                           event == OrderedJson::parse_event_t::array_start;
        // With a limit of 8, a container opened at depth 7 is the eighth level and passes; one
        // opened at depth 8 is refused.
        if (opens && depth + 1 > limits.maxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    OrderedJson parsed = OrderedJson::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/false);
    // Tested first because dropping an inner container can leave a valid-looking outer value; the
    // flag is then the only sign that something was cut.
    if (tooDeep) {
        error = fmt::format("nested deeper than {} levels", limits.maxDepth);
        return std::nullopt;
    }
    if (parsed.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

std::optional<OrderedJson> ParseJson(std::string_view text, std::string_view key, const JsonLimits& limits) {
    std::string error;
    auto parsed = ParseJsonWithin(text, limits, error);
    if (!parsed) spdlog::warn("Stored value '{}' is {}; treated as missing", key, error);
    return parsed;
}

bool ParseObject(std::string_view text, std::string_view key, OrderedJson& out, const JsonLimits& limits) {
    auto parsed = ParseJson(text, key, limits);
    if (!parsed) return false;
    if (!parsed->is_object()) {
        WarnWrongShape(key, "an object");
        return false;
    }
    // Assigned only after both checks, so `out` is unchanged on failure.
    out = std::move(*parsed);
    return true;
}

std::string DumpJson(const OrderedJson& value) {
    // -1 means no indentation or line breaks. The library's default error handler would throw on
    // invalid UTF-8.
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

void WarnWrongKind(std::string_view key, std::string_view field) {
    spdlog::warn("Stored value '{}': field '{}' has the wrong kind; keeping its default", key, field);
}

void WarnWrongShape(std::string_view key, std::string_view expected) {
    spdlog::warn("Stored value '{}' is not {}; treated as missing", key, expected);
}

OrderedJson JsonValue<float>::Write(float value) {
    // Widen through the shortest decimal form, so 0.1f is written "0.1" rather than "0.100000001490116".
    char digits[32];
    const char* printed = FloatToChars(digits, digits + sizeof digits, value);
    // Plain widening is the fallback when no decimal text is produced.
    double widened = value;
    if (printed) FloatFromChars(std::string_view(digits, static_cast<std::size_t>(printed - digits)), widened);
    return widened;
}

}  // namespace quillet
