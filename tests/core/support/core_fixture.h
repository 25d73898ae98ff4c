#pragma once
// A fresh world and a fresh puzzle progress for each test: an in-memory preferences store, and the
// progress record and theme controller read again from it on first use.
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "platform/engine/world.h"
#include "platform/prefs/prefs_store.h"

#include <gtest/gtest.h>

namespace quillet::testing_support {

inline void ForgetPuzzleProgress() {
    ThemeController::Unload();
    UserProgress::Unload();
    PlayerPrefs::Use(nullptr);
}

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() { ForgetPuzzleProgress(); }
    ~CoreFixture() override { ForgetPuzzleProgress(); }

    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }

    World world;
};

}  // namespace quillet::testing_support
