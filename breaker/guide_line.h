#pragma once
// The aim line: from the launch point along the aim, a ray against the wall triggers only (blocks do
// not stop it), and after a bounce a second ray that leaves out the wall just hit. Recast after every
// physics step while shown. Mode 0: straight; mode 1: one bounce, with a dot at the bounce point.
// With the player's short aim guide (a profile switch, read each time the line is shown) the second
// leg is left out: the line ends at its first bounce.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_types.h"

#include <array>

namespace quillet {

class WorldLine;

class GuideLine final : public Component {
public:
    static constexpr std::string_view TopTriggerName = "TriggerReal T";

    Ref<WorldLine> lr1, lr2;  // the first and the second leg
    Ref<GameObject> dot;      // the bounce marker
    float distance = 10;
    bool isLine = false;  // legs keep their own opacities
    bool isOff = false;
    bool beyondBounce = true;  // the second leg is drawn
    float angle = 0;      // degrees, 0 straight up, positive to the left

    void GuidelineOn();
    void GuidelineOff();
    bool isShown() const;
    // Recasts now (also called after every physics step).
    void UpdatePath();

    int mode() const { return _modecount; }
    // The path drawn: 2 points in mode 0, 3 in mode 1.
    const std::array<Vector2, 3>& path() const { return points; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetMode(int mode);
    void ShowSecondLeg();

    LayerMask _mask0 = 0, _mask1 = 0, _mask2 = 0, _mask3 = 0;
    int _modecount = -1;
    std::array<Vector2, 3> points{};
    Connection stepped;
};

}  // namespace quillet
