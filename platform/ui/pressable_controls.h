#pragma once
// The controls a player can press right now, as a touch at their centre would: buttons, toggles and
// switches that are interactable, shown and not covered (a popup's dimmer, a sheet). The keyboard
// and controller highlight moves through them, and the browser's screen-reader buttons mirror them.
#include "platform/engine/math.h"

#include <string>
#include <vector>

namespace quillet {

class Selectable;
class World;

struct PressableControl {
    Selectable* control = nullptr;  // valid for the frame it was found in
    Rect rect;                      // canvas units, y up
};

std::vector<PressableControl> PressableControls(const World& world);

// The same, in the order a page is read: rows from the top, each from the left (controls whose
// centres lie within half the lower one's height of each other share a row).
std::vector<PressableControl> PressableControlsInReadingOrder(const World& world);

// Presses `control` as a tap at its centre would, if one would still reach it now; false otherwise.
bool PressControl(const World& world, Selectable& control);

}  // namespace quillet
