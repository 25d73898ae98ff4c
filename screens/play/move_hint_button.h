#pragma once
// The play screen's move-hint button: it asks the hosted game for the move its planner would make
// now and has the overlay show it over the board. A hint costs Price tokens; with fewer tokens it is
// bought by watching a rewarded advert instead, and the badge on the button says which. The button
// is there only over a game that offers hints and looks pressable only while one can be had: the
// game takes input (not over, not paused) and waits for a move (nothing resolving). Tokens are taken
// only for a hint that was shown; the game stands still while the advert plays.
#include "core/contract/pause_reasons.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <optional>

namespace quillet {

class Button;
class CanvasGroup;
class GameObject;
class HostedGame;
class MoveHintOverlay;
class Text;
struct HudColors;

class MoveHintButton final : public Component {
public:
    // A quarter of a continue: a few merges' coins, and one rewarded advert buys one hint.
    static constexpr int Price = 25;
    static constexpr float DisabledAlpha = 0.4f;

    Ref<GameObject> face;           // the round button, hidden over a game without hints
    Ref<Button> button;
    Ref<CanvasGroup> group;         // dims the button while no hint can be had
    Ref<GameObject> priceBadge;     // the token and the price
    Ref<GameObject> advertBadge;    // the video mark, when the tokens fall short
    Ref<MoveHintOverlay> overlay;

    void Click();
    // A hint could be shown now.
    bool CanHint() const;

protected:
    void Update() override;

private:
    static HostedGame* Game();
    // Plans the hint and shows it; false when the game has none to give.
    bool ShowHint();
    void AdvertEnded(bool watched);
    void ShowOwedHint();

    bool watchingAdvert = false;
    // A watched advert's hint that could not be shown yet (the pause opened meanwhile): shown as soon
    // as the game waits for a move again, so a watched advert never goes unrewarded.
    bool hintOwed = false;
    // The game stands still while the advert covers it: a falling brick would land unseen.
    PauseHold advertPause{PauseReason::RewardedAdvert};
};

// The button in the top bar at `position` from its top-left corner, with the overlay it draws on
// (a layer over `canvas`, above the game).
GameObject* BuildMoveHintButton(GameObject* bar, GameObject* canvas, Vector2 position,
                                const std::optional<HudColors>& own);

}  // namespace quillet
