#pragma once
// Haptic feedback. The desktop has no vibration motor, so a request is written to the log at debug
// level, which lets tests and replays see that the game asked for it.
namespace quillet {

class Haptics {
public:
    static void LightImpact();
};

}  // namespace quillet
