#pragma once
// Writing and reading plain records, and lists of records, as JSON text.
//
// A record lists its persisted fields once, in their stored order, in a static template:
//
//     struct PurchaseProgress {
//         std::string item;
//         int value = 0;
//         template <class Self, class Visit> static void Fields(Self& self, Visit& visit) {
//             visit("item", self.item);
//             visit("value", self.value);
//         }
//     };
//
// Writing emits the keys in that order. Reading fills the fields whose keys are present with a value of
// the right kind and leaves the others as they are; unknown keys are ignored. Text that is not valid JSON,
// has the wrong shape or is nested deeper than the limit counts as missing and is logged as a warning
// naming its key. Nothing here throws: stored text comes from outside and may be anything.
#include "platform/engine/math.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quillet {

using OrderedJson = nlohmann::ordered_json;

struct JsonLimits {
    // Containers nested inside each other, the outermost counting as 1. Records of this program need
    // a handful; anything deeper is not ours.
    int maxDepth = 8;
};

// Parses `text`; nullopt with the reason in `error` ("not valid JSON", "nested deeper than 8 levels").
std::optional<OrderedJson> ParseJsonWithin(std::string_view text, const JsonLimits& limits, std::string& error);

// Parses `text`; nullopt (with a warning naming `key`) when it is not valid JSON or nested too deep.
std::optional<OrderedJson> ParseJson(std::string_view text, std::string_view key, const JsonLimits& limits = {});

// Compact text of `value`. Invalid UTF-8 inside strings is replaced by U+FFFD instead of failing.
std::string DumpJson(const OrderedJson& value);

// Logs that field `field` of the value stored under `key` has the wrong kind and keeps its default.
void WarnWrongKind(std::string_view key, std::string_view field);
// Logs that the value stored under `key` is not `expected` ("an object", "a list of records").
void WarnWrongShape(std::string_view key, std::string_view expected);

// How one kind of value is written and read. Read returns false when `json` holds another kind;
// `out` may then be partly written, so callers read into a temporary.
template <class T, class = void>
struct JsonValue;

// Records: a type with the static Fields template shown above, or a type from elsewhere for which
// JsonFields<T> is defined with a static Visit(self, visit) of the same shape.
template <class T>
struct JsonFields;

template <>
struct JsonFields<Vector2Int> {
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor& visit) {
        visit("x", self.x);
        visit("y", self.y);
    }
};

namespace json_detail {
struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};
}  // namespace json_detail

template <class T>
concept HasFieldsMember = requires(T& record, json_detail::FieldProbe& probe) { T::Fields(record, probe); };

template <class T>
concept JsonRecord = HasFieldsMember<T> ||
                     requires(T& record, json_detail::FieldProbe& probe) { JsonFields<T>::Visit(record, probe); };

template <class Self, class Visit>
void VisitFields(Self& record, Visit& visit) {
    using T = std::remove_const_t<Self>;
    if constexpr (HasFieldsMember<T>) {
        T::Fields(record, visit);
    } else {
        JsonFields<T>::Visit(record, visit);
    }
}

// Appends fields to a JSON object, in the order they are visited.
class JsonWriter {
public:
    explicit JsonWriter(OrderedJson& object) : object(object) {}

    template <class T>
    void operator()(const char* name, const T& value) {
        object[name] = JsonValue<T>::Write(value);
    }

private:
    OrderedJson& object;
};

// Fills fields from a JSON object: present keys of the right kind are taken, others left alone.
class JsonReader {
public:
    JsonReader(const OrderedJson& object, std::string_view key) : object(object), key(key) {}

    template <class T>
    void operator()(const char* name, T& value) {
        const auto found = object.find(name);
        if (found == object.end()) return;
        T read = value;
        if (JsonValue<T>::Read(*found, read, key)) {
            value = std::move(read);
        } else {
            WarnWrongKind(key, name);
        }
    }

    std::string_view Key() const { return key; }

private:
    const OrderedJson& object;
    std::string_view key;
};

template <>
struct JsonValue<int> {
    static OrderedJson Write(int value) { return value; }
    static bool Read(const OrderedJson& json, int& out, std::string_view) {
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(v);
            return true;
        }
        if (!json.is_number_integer()) return false;
        const auto v = json.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
};

template <>
struct JsonValue<float> {
    static OrderedJson Write(float value);
    // A number beyond float's range would read as infinity, which JSON cannot hold: the next write
    // would store null and the value would be lost. Such a number has the wrong kind.
    static bool Read(const OrderedJson& json, float& out, std::string_view) {
        if (!json.is_number()) return false;
        const double value = json.get<double>();
        if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
        out = static_cast<float>(value);
        return true;
    }
};

template <>
struct JsonValue<bool> {
    static OrderedJson Write(bool value) { return value; }
    static bool Read(const OrderedJson& json, bool& out, std::string_view) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    }
};

template <>
struct JsonValue<std::string> {
    static OrderedJson Write(const std::string& value) { return value; }
    static bool Read(const OrderedJson& json, std::string& out, std::string_view) {
        if (!json.is_string()) return false;
        out = json.get_ref<const std::string&>();
        return true;
    }
};

// A list is taken whole or not at all: skipping one bad entry would shift every later one
// (a field layout would put bricks in the wrong cells).
template <class T>
struct JsonValue<std::vector<T>> {
    static OrderedJson Write(const std::vector<T>& values) {
        OrderedJson array = OrderedJson::array();
        for (const T& value : values) array.push_back(JsonValue<T>::Write(value));
        return array;
    }
    static bool Read(const OrderedJson& json, std::vector<T>& out, std::string_view key) {
        if (!json.is_array()) return false;
        std::vector<T> read;
        read.reserve(json.size());
        for (const auto& entry : json) {
            T value{};
            if (!JsonValue<T>::Read(entry, value, key)) return false;
            read.push_back(std::move(value));
        }
        out = std::move(read);
        return true;
    }
};

// An optional value is written as null when absent, and null reads as absent.
template <class T>
struct JsonValue<std::optional<T>> {
    static OrderedJson Write(const std::optional<T>& value) {
        return value ? JsonValue<T>::Write(*value) : OrderedJson(nullptr);
    }
    static bool Read(const OrderedJson& json, std::optional<T>& out, std::string_view key) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!JsonValue<T>::Read(json, value, key)) return false;
        out = std::move(value);
        return true;
    }
};

template <class T>
struct JsonValue<T, std::enable_if_t<JsonRecord<T>>> {
    static OrderedJson Write(const T& record) {
        OrderedJson object = OrderedJson::object();
        JsonWriter writer(object);
        VisitFields(record, writer);
        return object;
    }
    static bool Read(const OrderedJson& json, T& out, std::string_view key) {
        if (!json.is_object()) return false;
        JsonReader reader(json, key);
        VisitFields(out, reader);
        return true;
    }
};

// Text of one record.
template <JsonRecord T>
std::string WriteRecord(const T& record) {
    return DumpJson(JsonValue<T>::Write(record));
}

// Fills `record` from the text stored under `key`. False (record untouched, warning logged) when the
// text is not a JSON object within the limits.
bool ParseObject(std::string_view text, std::string_view key, OrderedJson& out, const JsonLimits& limits = {});

template <JsonRecord T>
bool ReadRecord(std::string_view text, T& record, std::string_view key, const JsonLimits& limits = {}) {
    OrderedJson object;
    if (!ParseObject(text, key, object, limits)) return false;
    JsonValue<T>::Read(object, record, key);
    return true;
}

// Text of a list of records: a JSON array of objects.
template <JsonRecord T>
std::string WriteList(const std::vector<T>& records) {
    return DumpJson(JsonValue<std::vector<T>>::Write(records));
}

// The records of a JSON array of objects; nullopt (with a warning) for any other text.
template <JsonRecord T>
std::optional<std::vector<T>> ReadList(std::string_view text, std::string_view key, const JsonLimits& limits = {}) {
    auto parsed = ParseJson(text, key, limits);
    if (!parsed) return std::nullopt;
    std::vector<T> records;
    if (!JsonValue<std::vector<T>>::Read(*parsed, records, key)) {
        WarnWrongShape(key, "a list of records");
        return std::nullopt;
    }
    return records;
}

}  // namespace quillet
