#pragma once
// Shows one game at a time of its presets, with the next and previous buttons (and the keys `[`, `]`,
// Page Up, Page Down, which work only where a touch on the button would), one toggle per game showing which is current, a restart button, and for a locked
// game its price and the unlock button. A locked game is shown at the middle size, frozen and behind
// the field blocker, and holds the selector's lock pause; unlocking it builds it again, playable.
//
// At game over it shrinks the game to the middle size behind the blocker; a game that does not end on
// the result screen (every puzzle game but the count-down game) shows the selector's game-over panel
// with its score and its own best score, restart and the arrows. The play-scene controller decides
// about the continue popup. A continue makes the game touchable again.
#include "core/hosting/preset_game_host.h"

#include <vector>

namespace quillet {

class Button;
class MonetizeButton;
class PriceLabel;
class Text;
class Toggle;

class GameSelector : public PresetGameHost {
public:
    // Set in the scene.
    Ref<GameObject> navigation;
    Ref<Button> next;
    Ref<Button> previous;
    std::vector<Ref<Toggle>> toggles;
    Ref<PriceLabel> priceLabel;
    Ref<MonetizeButton> monetizeButton;
    Ref<Text> gameOverScore;  // the game-over panel's score and best score of the game
    Ref<Text> gameOverBest;
    Ref<Text> gameOverDaily;  // the panel's line after a daily game: the streak
    Ref<Toggle> dailyToggle;  // on: the daily challenge of each game instead of its ordinary game
    Ref<GameObject> dailyLit;  // the toggle's face while it is on

    void NextGame();
    void PreviousGame();
    // Shows the daily challenge of the current game (or its ordinary game again), and of every game
    // the arrows show next.
    void SetDaily(bool value);
    bool IsCurrentLocked() const override;

protected:
    void Awake() override;
    void Update() override;

    bool Validate() override;
    void AfterBuild() override;
    void OnCurrentGameOver() override;
    void OnCurrentGameContinue() override;
    void OnMinimized() override;
    void OnMaximized(bool frozenOrOver) override;

private:
    void Step(int delta);
    void AnnounceCurrentGame(bool locked) const;
    void OnPurchaseComplete();
    void Unlock();
    // A key is the shortcut of its arrow: it switches only when a touch on that arrow would, so no key
    // switches under anything that covers the game (a popup, the theme picker) or while the arrows
    // are hidden (a menu shrank the game), nor during a scene load.
    bool CanSwitchBy(const Ref<Button>& arrow) const;

    PauseHold lockHold{PauseReason::SelectorLock};
    bool building = false;
    bool unlockAfterBuild = false;
    Connection nextClick, previousClick, purchaseComplete, dailyChanged;
};

}  // namespace quillet
