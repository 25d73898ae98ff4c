#pragma once
// The combo number that pops up over a burst block (one per burst, pooled). SetCombo reads the turn's
// combo c (1 to 10): plays its sound (c = 10 also the lucky bonus, once per turn), shakes the view by
// c × 0.02, adds 10 × c to the turn's points, and shows c, scaled from c + 0.5 to 1 with a bounce
// over 0.15 s; the overlay fades over 1 s, the number itself 0.15 s later, then it goes back to its
// pool. The animation runs on a timer of its own, so a burst allocates nothing.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace quillet {

class Text;

class ComboEffect final : public Component {
public:
    static constexpr float PopSeconds = 0.15f;
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float FadeDelay = 0.15f;

    Ref<Text> imageCombo;
    Ref<Text> imageCombo_overay;

    void SetCombo();
    // What a combo of `combo` shows.
    static const char* ComboText(int combo);

protected:
    void Update() override;

private:
    void Show(float elapsed);

    int combo = 1;
    float elapsed = -1;  // below 0: not running
};

}  // namespace quillet
