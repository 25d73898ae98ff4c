#pragma once
// A stable identifier of this installation: made once from random bits and kept in the preferences
// store, so it survives restarts and goes away with the player's data.
#include "platform/prefs/prefs_store.h"

#include <string>

namespace quillet {

class DeviceId {
public:
    static constexpr const char* kKey = "DeviceUniqueIdentifier";

    // 32 lower-case hex digits; made and saved on first use.
    static std::string Get(PrefsStore& store);
    static std::string Get() { return Get(PlayerPrefs::Store()); }
};

}  // namespace quillet
