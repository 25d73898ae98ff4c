#pragma once
// The player's text size: one factor on the size of every text, applied where texts are laid out
// (a text that no longer fits its box at the larger size shrinks back until it does, never below
// its designed size unless it did not fit that either).
namespace quillet {

class TextScale {
public:
    static float Current() { return Value(); }
    // 1 is the designed size; the settings offer 1, 1.25 and 1.5.
    static void Set(float scale) { Value() = scale > 0 ? scale : 1.0f; }

private:
    static float& Value() {
        static float scale = 1;
        return scale;
    }
};

}  // namespace quillet
