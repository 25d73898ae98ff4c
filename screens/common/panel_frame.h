#pragma once
// The frame every home panel of this folder shares, in the look of the home screen: a full-screen
// root that starts switched off and carries the panel's opacity group, an opaque ground that keeps
// touches from the home layer, a title and a back button at the top left. The title sits below the
// overlay's coin and gem counters, which stay on screen over some panels.
#include "platform/engine/easing.h"
#include "platform/engine/math.h"

#include <string>

namespace quillet {

class Button;
class CanvasGroup;
class GameObject;
class Text;

namespace panel {

inline constexpr float kTitleY = -235;      // from the top edge
inline constexpr float kBackButtonY = -92;  // level with the counters
inline constexpr float kContentTop = 320;   // the body starts this far below the top edge
// The flash eases of the panels make one run to the end (no back and forth).
inline constexpr EaseParams kOneFlash{1.70158f, 0.3f, 1};

struct Frame {
    GameObject* root = nullptr;
    CanvasGroup* group = nullptr;
    Text* title = nullptr;
    Button* back = nullptr;
};

Frame MakeFrame(GameObject* parent, std::string name, std::string title);

// A rounded card of the sheet colour, centred at `position` from `anchor`.
GameObject* Card(GameObject* parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size);

}  // namespace panel
}  // namespace quillet
