#pragma once
// The home screen's way into the daily challenge: a button that opens today's challenge of the game
// played last, with the streak on a badge (its colour says whether today's game is played).
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace quillet {

class GameObject;
class Image;
class Text;

class HomeDaily final : public Component {
public:
    Ref<GameObject> badge;  // shown while there is a streak
    Ref<Image> badgeFace;
    Ref<Text> badgeText;

    // The play scene with the daily challenge of the game played last.
    void Click_Daily();
    // Shows the streak as it stands today.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

// The button, its caption and its badge at `position` of the home menu.
HomeDaily* BuildHomeDaily(GameObject* menu, Vector2 position, float side);

}  // namespace quillet
