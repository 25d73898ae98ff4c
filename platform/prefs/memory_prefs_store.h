#pragma once
// A preferences store that lives in memory only: the store of tests, and the one PlayerPrefs uses
// until the app installs the store on disk.
#include "platform/prefs/prefs_store.h"

#include <map>
#include <string>
#include <variant>

namespace quillet {

class MemoryPrefsStore final : public PrefsStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    bool HasKey(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool IsDirty() const override { return dirty; }
    // Nothing to write: the values are already where they live.
    void CommitIfDirty() override { dirty = false; }

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    const T* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
};

}  // namespace quillet
