/*
 * Counts a number on screen from one value to another by letting a tween move it while Step,
 * called once a frame, writes it as text.
 */
#include "screens/common/count_up_text.h"

#include "core/util/utility.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"
#include "platform/ui/text.h"

namespace quillet {

// Nothing is written here: with shown set to from, the text stays as it was until the whole part
// changes.
void CountUpText::Start(const Object& owner, Ref<Text> target, int from, int to, float seconds) {
    text = target;
    counter = static_cast<float>(from);
    elapsed = 0;
    duration = seconds;
    shown = from;
    end = to;
    stepped = false;
    Tween::Value(&owner, static_cast<float>(from), static_cast<float>(to), seconds,
                 [this](float value) { counter = value; })
        .SetEase(Ease::Linear);
}

bool CountUpText::Step() {
    // The first step is the frame that started the count; later ones add that frame's time.
    if (stepped) elapsed += Time::deltaTime();
    stepped = true;
    // The time added up here ends the count and writes the exact end value, whatever the tween has
    // reached.
    if (elapsed >= duration) {
        Show(end);
        return false;
    }
    const int now = static_cast<int>(counter);
    if (now != shown) {
        shown = now;
        Show(now);
    }
    return true;
}

void CountUpText::Show(int value) const {
    if (Text* target = text.Get()) target->text = Utility::ChangeThousandsSeparator(value);
}

}  // namespace quillet
