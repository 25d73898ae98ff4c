#pragma once
// The persistent key-value preferences store: int, float and string values by key.
// Set* changes memory and marks the store dirty; the frame loop calls CommitIfDirty once per frame,
// Save commits at once. Booleans are the ints 1 and 0 and read as true only for 1.
#include <memory>
#include <string>
#include <string_view>

namespace quillet {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual bool IsDirty() const = 0;
    // Writes pending changes; keeps them pending (and retries next time) when the disk refuses.
    virtual void CommitIfDirty() = 0;
    virtual void Save() { CommitIfDirty(); }
};

// The process-wide store that game code reads and writes (an in-memory one until Use is called).
// Use replaces the store (the old one commits what it still holds as it goes); Use(nullptr) goes back
// to a fresh in-memory store.
class PlayerPrefs {
public:
    static PrefsStore& Store();
    static void Use(std::unique_ptr<PrefsStore> store);

    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void Save() { Store().Save(); }
};

}  // namespace quillet
