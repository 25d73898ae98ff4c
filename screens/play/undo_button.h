#pragma once
// The play scene's undo button: one step back in the hosted game, the first of each game free, every
// further one for a rewarded advert, as phone games do. It follows the game the scene hosts: hidden
// over a game that offers no step back, dimmed while none can be taken (no move yet, a move resolving,
// the game over or paused), with a badge that shows the free undos left or, once they are used, the
// advert mark. The game's clock stands while the advert plays.
#include "core/contract/pause_reasons.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <optional>

namespace quillet {

class Button;
class CanvasGroup;
class GameObject;
class HostedGame;
class Text;
struct HudColors;

class UndoButton : public Component {
public:
    static constexpr float DisabledAlpha = 0.4f;

    // Set by the builder.
    Ref<GameObject> face;  // the round button itself, hidden over a game without a step back
    Ref<Button> button;
    Ref<CanvasGroup> group;
    Ref<GameObject> countBadge;  // the free undos left
    Ref<Text> count;
    Ref<GameObject> advertBadge;  // a step back costs an advert

    // The same as a click of the button: a free step back, or the advert and then the step back.
    void Click();
    bool WatchingAdvert() const { return advertHold.IsHeld(); }

protected:
    void Update() override;

private:
    // What the button shows; compared each frame so that nothing is touched while it stays the same.
    struct Look {
        bool offered = false;
        bool possible = false;
        int freeUndos = 0;
        bool operator==(const Look&) const = default;
    };

    static HostedGame* Game();
    void Show(const Look& look);
    void AdvertEnded(bool watched);
    void TakeOwedUndo();

    std::optional<Look> shown;
    Ref<HostedGame> advertFor;  // the game the advert playing was asked for
    // A watched advert's step back that could not be taken yet (the pause opened meanwhile): taken
    // as soon as that game can step back again, so a watched advert never goes unrewarded.
    Ref<HostedGame> undoOwed;
    PauseHold advertHold{PauseReason::RewardedAdvert};
};

// Builds the button under `bar`, centred `position` away from the bar's top-left corner, in the theme's colours
// (or a game's own), and returns its holder.
GameObject* BuildUndoButton(GameObject* bar, Vector2 position, const std::optional<HudColors>& own);

}  // namespace quillet
