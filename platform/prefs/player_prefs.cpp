#include "platform/prefs/memory_prefs_store.h"
#include "platform/prefs/prefs_store.h"

namespace quillet {
namespace {

std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}

}  // namespace

PrefsStore& PlayerPrefs::Store() { return *Current(); }

void PlayerPrefs::Use(std::unique_ptr<PrefsStore> store) {
    // The store being replaced commits what it still holds as it goes.
    Current() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

}  // namespace quillet
