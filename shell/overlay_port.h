#pragma once
// What the shell and the games ask of the persistent overlay above every scene. The overlay itself
// (CommonUI) is built by the screens layer from the resource "CommonUI"; the session manager finds
// it through this interface, so nothing below the screens depends on the overlay's layout.
#include "platform/engine/math.h"

#include <string_view>

namespace quillet {

class Component;

class OverlayPort {
public:
    virtual ~OverlayPort() = default;

    // A message line for the player; a new one replaces the one on screen. Callers pass 1.5.
    virtual void SetToast(std::string_view info, float time) = 0;
    // Covers the screen with the fade picture over `time`, or uncovers it.
    virtual void FadeOut(float time) = 0;
    virtual void FadeIn(float time) = 0;
    // Shows or hides the loading spinner.
    virtual void Loading(bool value) = 0;
    // Switches all pointer input to the user interface on or off.
    virtual void SetInputEnabled(bool enabled) = 0;
    // The currency display shows the stored coin balance again.
    virtual void RefreshCoinText() = 0;
    // Fly-in pictures from a canvas position to their counters; they change no balance.
    virtual void FlyStars(int value, Vector2 firstPos) = 0;
    virtual void FlyGameCoins(int value, Vector2 firstPos) = 0;
};

// The overlay the session manager made (a component that is an OverlayPort), or null before it is
// made and after it is destroyed. Services that show a toast reach it here, without the session
// manager that owns it.
OverlayPort* CurrentOverlay();
void SetCurrentOverlay(Component* overlay);

}  // namespace quillet
