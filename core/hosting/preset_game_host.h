#pragma once
// What the game selector and the game starter share: the presets, the one game built from the current
// preset under `gameParent`, the field triggers "Big", "Middle" and "Small" fired on the game's
// fieldAnimator, the field blocker, the restart button, the game-over panel, and the menus that shrink
// the game (MinimizeCurrentGame), which hold their own pause reason.
//
// The field triggers scale `gameParent` (the selector gives it an animator playing on unscaled time),
// not the game's own board, which the play camera scales to fit the window.
#include "core/hosting/game_host.h"
#include "core/hosting/game_preset.h"
#include "core/contract/pause_reasons.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class Animator;
class BaseGameController;
class GameObject;

class PresetGameHost : public GameHost {
public:
    static constexpr std::string_view BigField = "Big";
    static constexpr std::string_view MiddleField = "Middle";
    static constexpr std::string_view SmallField = "Small";
    // The field's scale under each trigger.
    static constexpr float BigScale = 1.0f;
    static constexpr float MiddleScale = 0.78f;
    static constexpr float SmallScale = 0.62f;
    static constexpr float TriggerSeconds = 0.25f;

    // Set in the scene.
    std::vector<GamePreset> gamePresets;
    Ref<GameObject> gameParent;  // the game is built under it, stretched over it
    Ref<GameObject> fieldBlocker;
    Ref<GameObject> restartButton;
    Ref<GameObject> gameOver;

    int currentGameIndex = 0;
    Ref<BaseGameController> currentGame;

    // The game the command line asked for (--game): shown first, playable whatever its price. Kept
    // for the whole run; empty for none.
    static void RequestGame(std::string gameId) { requestedGame = std::move(gameId); }
    static const std::string& RequestedGame() { return requestedGame; }

    HostedGame* CurrentGame() const override;
    const GamePreset* CurrentPreset() const;
    // True: a menu covers the game (it shrinks and stands still); false: it comes back. The menus of
    // the play scene that cover the game (the pause popup, the theme picker) hold it through their
    // pause reasons: the host minimises while any of them is held.
    void MinimizeCurrentGame(bool value);
    bool IsMinimized() const { return minimiseHold.IsHeld(); }

    // An animator on `object` with the three field triggers, playing on unscaled time; the backdrops of
    // the games under `object` keep the screen's size (HostedGame::backdrop).
    static Animator* AddFieldAnimator(GameObject& object);

protected:
    void Start() override;
    void OnDestroy() override;

    // Checks the scene's values before the first build; false (with an error line) refuses to host.
    virtual bool Validate();
    // The steps that differ between the selector and the starter, after the game was built.
    virtual void AfterBuild() = 0;
    virtual void OnCurrentGameOver() = 0;
    virtual void OnCurrentGameContinue() = 0;
    virtual void OnMinimized() {}
    virtual void OnMaximized(bool frozenOrOver) = 0;
    // Whether the shown game is locked (the starter shows no locked games).
    virtual bool IsCurrentLocked() const { return false; }

    // Destroys the shown game, builds the current preset's, hides the game-over panel, then AfterBuild
    // and CurrentGameChanged.
    void UpdateCurrentGame();
    void FireTrigger(std::string_view trigger);
    void ListenToGame(bool gameContinue);
    bool IsGameOverShown() const;
    static void Show(const Ref<GameObject>& object, bool value);

    Connection gameOverConnection, gameContinueConnection;

private:
    void FollowMenus();

    PauseHold minimiseHold{PauseReason::SelectorMinimise};
    bool coveredByMenu = false;
    Connection menuChanged;
    bool hosting = false;
    static inline std::string requestedGame;
};

}  // namespace quillet
