#pragma once
// Whether the play scene hosts the daily challenge of its games instead of their ordinary games.
// Chosen on the home screen, the selector's daily switch or the command line; it stays across
// "play again", so a daily game can be replayed.
namespace quillet {

class DailyMode {
public:
    static bool IsOn() { return on; }
    static void Set(bool value) { on = value; }

private:
    static inline bool on = false;
};

}  // namespace quillet
