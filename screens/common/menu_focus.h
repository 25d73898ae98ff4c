#pragma once
// Moves a highlight through the buttons a player can press right now, for a game controller's d-pad
// and stick and for the keyboard's arrows: "Up", "Down", "Left" and "Right" go to the nearest button
// that way, "Return" presses it. Only controls that a touch at their centre would reach count, so the
// buttons under a popup's dimmer or behind a sheet are skipped without the screens saying so. The
// highlight shows from the first arrow press on (a player with a mouse or a finger never sees it),
// follows its button as it moves and goes when the button does. The back key ("Escape", the
// controller's B) and Start ("Pause") stay with the scene controllers.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <functional>
#include <vector>

namespace quillet {

class Image;
class Selectable;

class MenuFocus final : public Component {
public:
    static constexpr float FrameMargin = 18;  // reference units around the focused control
    static constexpr int FrameSortingOrder = 90;

    // When set and false the keys are left alone (the play scene: while the game itself takes them).
    std::function<bool()> active;
    // The highlight: a frame on a canvas of its own, above every popup.
    Ref<Image> frame;

    Selectable* Focused() const;

    // The object with a MenuFocus for a scene, under a canvas of its own; `active` as above.
    static MenuFocus* Create(std::function<bool()> active = {});

protected:
    void Update() override;

private:
    // Controls a touch at their centre would press, with those centres (canvas units).
    struct Candidate {
        Selectable* control;
        Vector2 centre;
        Rect rect;
    };
    std::vector<Candidate> Candidates() const;
    void Move(Vector2 direction);
    void Press();
    void ShowFrame();

    Ref<Selectable> focused;
};

}  // namespace quillet
