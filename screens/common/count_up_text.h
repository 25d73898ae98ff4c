#pragma once
// A number on screen that counts from one value to another in game time, as the score and best
// score of the continue popup and the result screen do. A linear tween owned by the component
// moves the value; the sequence that drives it calls Step once a frame:
//     scoreCount.Start(*this, textScore, 0, score, CountSeconds);
//     while (scoreCount.Step()) co_await NextFrame();
// Keep it as a member of that component: the tween writes into it for as long as the component lives.
#include "platform/engine/object.h"

namespace quillet {

class Text;

class CountUpText {
public:
    void Start(const Object& owner, Ref<Text> target, int from, int to, float seconds);
    // Writes the grouped number when its whole part changed; once the time is up writes the end value
    // and returns false.
    bool Step();

private:
    void Show(int value) const;

    Ref<Text> text;
    float counter = 0;
    float elapsed = 0;
    float duration = 0;
    int shown = 0;
    int end = 0;
    bool stepped = false;
};

}  // namespace quillet
