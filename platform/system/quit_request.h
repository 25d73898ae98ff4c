#pragma once
// The app's wish to quit: raised by the game (exit popup) or by the window closing, read by the
// frame loop, which ends the run after the current frame.
namespace quillet {

class QuitRequest {
public:
    static void Request();
    static bool IsRequested();
    static void Clear();
};

}  // namespace quillet
