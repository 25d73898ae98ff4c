#pragma once
// Drops the player's themes, progress and store, so the next game a benchmark builds starts as on a
// first launch and no earlier run's state leaks into its figures.
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "platform/prefs/prefs_store.h"

namespace quillet::bench {

inline void ForgetProgress() {
    ThemeController::Unload();
    UserProgress::Unload();
    PlayerPrefs::Use(nullptr);
}

}  // namespace quillet::bench
