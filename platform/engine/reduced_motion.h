#pragma once
// The player's "reduce motion" choice, for everything that moves on its own. While it is on, the
// tween service holds an endless loop (a blink, a pulse) at its starting value instead of playing it
// and runs every other tween in a third of its time; effects leave out flashes and shakes.
namespace quillet {

class ReducedMotion {
public:
    static constexpr float kTimeScale = 1.0f / 3.0f;

    static bool On();
    static void Set(bool on);
};

}  // namespace quillet
