/*
 * Returns the stored identifier if it is well formed; otherwise a missing or malformed one is
 * replaced by fresh random digits and saved at once.
 */
#include "platform/prefs/device_id.h"

#include <fmt/format.h>

#include <random>

namespace quillet {
namespace {

bool IsIdentifier(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string MakeIdentifier() {
    std::random_device entropy;
    std::string id;
    // Zero padding keeps each draw at eight digits: 4 × 8 = 32.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
    return id;
}

}  // namespace

std::string DeviceId::Get(PrefsStore& store) {
    std::string id = store.GetString(kKey);
    if (IsIdentifier(id)) return id;
    id = MakeIdentifier();
    store.SetString(kKey, id);
    store.Save();
    return id;
}

}  // namespace quillet
