#pragma once
// The operating system's mouse pointer over the game's window, for a game that draws its own.
namespace quillet {

class SystemCursor {
public:
    // Shows or hides the system pointer; nothing without a video subsystem (headless runs).
    static void SetVisible(bool visible);
};

}  // namespace quillet
