/*
 * Keeps typed values in a sorted map and a dirty flag beside it. The setters and DeleteAll raise
 * the flag whether or not a value really changed, and a commit merely lowers it.
 */
#include "platform/prefs/memory_prefs_store.h"

namespace quillet {

template <class T>
const T* MemoryPrefsStore::Find(std::string_view key) const {
    // The map's transparent comparator takes the string_view as it is, without building a string.
    // A value of another type reads as null, like a missing key, so GetInt on a stored float
    // returns the default rather than converting.
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool MemoryPrefsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void MemoryPrefsStore::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
    dirty = true;
}

void MemoryPrefsStore::SetFloat(std::string_view key, float value) {
    values.insert_or_assign(std::string(key), value);
    dirty = true;
}

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    // Assigning into the string already there reuses its memory, as the file store does.
    if (auto it = values.find(key); it != values.end()) {
        if (auto* text = std::get_if<std::string>(&it->second)) {
            text->assign(value);
            dirty = true;
            return;
        }
    }
    // Reached by a new key, or by one that held a number and now changes type.
    values.insert_or_assign(std::string(key), std::string(value));
    dirty = true;
}

void MemoryPrefsStore::DeleteKey(std::string_view key) {
    // Deleting an unknown key leaves the dirty flag as it was.
    if (auto it = values.find(key); it != values.end()) {
        values.erase(it);
        dirty = true;
    }
}

void MemoryPrefsStore::DeleteAll() {
    values.clear();
    dirty = true;
}

}  // namespace quillet
