#pragma once
// Fast-forward of a volley in flight. Holding the field while the balls fly runs the game at x2 at
// once and at x3 once held a moment; a volley still in the air after 3 s runs at x2 by itself. The
// physics keeps its step (more steps run per frame), so a volley ends the same at any speed. A badge
// under the field shows the speed while it is above x1. Between volleys, while the game takes no
// input (a pause) and once the mode is gone, the game runs at x1.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <string>

namespace quillet {

class CtrGame;
class Player;
class Text;

class VolleySpeed final : public Component {
public:
    static constexpr float AutoAfterSeconds = 3;  // game seconds of one volley
    static constexpr int AutoSpeed = 2;
    static constexpr int HoldSpeed = 2;
    static constexpr float HoldLongerSeconds = 0.8f;  // real seconds of a hold before x3
    static constexpr int HoldLongerSpeed = 3;

    Ref<CtrGame> game;
    Ref<Player> player;
    Ref<GameObject> badge;  // shown while the speed is above x1
    Ref<Text> badgeText;
    bool automatic = true;  // the speed-up of a long volley

    // The field is pressed or let go; a press counts only while a volley flies.
    void Press();
    void Release();
    int Speed() const { return speed; }

    // The speed of a volley `volleySeconds` in the air, held for `heldSeconds` (below 0: not held).
    static int SpeedFor(float volleySeconds, float heldSeconds, bool automatic);
    static std::string BadgeText(int speed);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Apply(int value);

    int speed = 1;
    bool held = false;
    float heldSeconds = 0;
};

}  // namespace quillet
