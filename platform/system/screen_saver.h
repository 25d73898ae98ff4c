#pragma once
// Keeping the display awake while the game runs (a phone's "never sleep" screen setting).
namespace quillet {

class ScreenSaver {
public:
    // The screen saver and display sleep stay off from now on, also for a window opened later.
    static void KeepScreenOn();
};

}  // namespace quillet
