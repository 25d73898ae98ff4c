#pragma once
// The how-to-play popup of the play scene: a game's hint in a line or two under a small picture of
// the game's own move (drawn by the game), with a hand showing the gesture (a press, a drag across,
// a swipe down). It holds the game clock
// while open and closes on its button or the back key. The play scene opens it the first time a game
// is played (once per game: the seen flags are stored with the other settings) and the pause popup
// opens it again on request.
#include "core/contract/pause_reasons.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "screens/overlay/popup_base.h"
#include "screens/play/game_hints.h"

#include <string>
#include <string_view>

namespace quillet {

class HostedGame;
class Text;

class PopupHint final : public PopupBase {
public:
    static constexpr float FadeSeconds = 0.15f;
    static constexpr float GestureSeconds = 0.7f;  // one stroke of the hand
    static constexpr float DragReach = 130;        // how far the hand travels, reference units

    Ref<Text> firstLine;
    Ref<Text> secondLine;
    Ref<GameObject> hand;
    Ref<GameObject> stage;         // where the game draws its own picture of its move
    Ref<GameObject> defaultBrick;  // the picture of a game that draws none
    bool isOn = false;

    // Whether a game's first opening shows its hint. Off for runs that play themselves (--bot), replay
    // recorded input or run headless: those runs go exactly as they would without hints.
    static void SetFirstPlayHints(bool on) { firstPlayHints = on; }
    static bool FirstPlayHints() { return firstPlayHints; }

    // Shows `hint` (and marks it seen).
    void Show(const GameHint& hint);
    // Shows the hint of `game` unless the player saw it already, the game has none, is locked or is over;
    // true when it opened.
    bool ShowFirstTime(const HostedGame& game);
    void Close() override;

private:
    void PlayGesture(HintGesture gesture);
    // The picture of `gameId`'s move, in the current theme's colours; again on every theme change.
    void DrawPicture(std::string_view gameId);

    std::string shownGame;
    Connection themeChanged;

    PauseHold pauseHold{PauseReason::PausePopup};  // a popup over the game, as the pause popup is
    static inline bool firstPlayHints = false;
};

}  // namespace quillet
