#pragma once
// The one contract between a hosted game and the play scene that hosts it. Every puzzle game (through
// BaseGameController) and the brick-breaker mode derive from HostedGame; the play-scene controller, the
// continue popup and the game selector talk to a game only through it, so nothing above the games
// names a particular game.
//
// How a game implements it:
//   - Call RaiseGameOver() when the game ends. It emits GameOver once: a second call before the game
//     is continued or started anew does nothing, so the host never opens its game-over screens twice.
//   - Call ResetGameOver() when a new game begins (restart, restored game that is not over).
//   - A game that offers a continue overrides CanContinue() (true only while a continue would be
//     accepted) and Continue() (carries it out, calls RaiseGameContinue(), returns true; returns false
//     and changes nothing when refused). The host takes coins or an advert only after it accepted.
//   - Score() and Stars() are what the game-over popup and the result screen show; a game without
//     stars leaves Stars() at 0.
//   - EndsOnResult(): true for a game whose score is the session's (it goes through the continue popup
//     to the result screen, its best score and the leaderboard); false for a game that ends on its
//     host's own game-over panel and never reaches them.
//   - Gate every input handler on AcceptsInput(): no key, tap or drag moves a game that is over,
//     frozen (a locked game in the selector) or paused for any reason (pause_reasons.h).
//   - Stop the game's own clock while IsFrozen(); the clock of time scale 0 stops the rest.
//   - A game whose piece can be held over the field (by keys or a drag) overrides HoldsPiece() and
//     puts the piece back on the back key with Input::UseKeyDown("Escape"): the host opens its pause
//     on that key only while nothing is held, whichever of the two reads the key first.
//   - A game that draws a screen of its own instead of following the puzzle themes overrides
//     OwnHudColors(): the host's bar then offers no theme picker and its controls take these colours.
//   - A game with a move planner overrides OffersMoveHints() (true), WaitsForMove() (true while the
//     player could make a move: not over, no move resolving) and PlanMoveHint() (the planner's move
//     for the present board, or none while it waits for no move or has none). Planning a hint must
//     change nothing in the game, its random numbers included.
//   - A game that can take one step back (the host's undo button) overrides OffersUndo(), CanUndo(),
//     FreeUndos() and Undo(); the puzzles do it once, in BaseGameController.
//   - A game whose screen has a backdrop filling it sets `backdrop`: a host that shrinks the game
//     (behind a popup, a menu or a lock) keeps the backdrop over the whole screen and shrinks the rest.
#include "core/contract/move_hint.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

enum class GameMode {
    Puzzle,        // a number game on a field of bricks
    BrickBreaker,  // the ball-shooter mode
};

class GameObject;

// The colours of the host's controls over a game's own screen.
struct HudColors {
    Color plate;  // the faces of the buttons and the rank's plate
    Color ink;    // the icons and the texts on them
};

class HostedGame : public Component {
public:
    // The game's screen-filling backdrop (set by its builder), or none.
    Ref<GameObject> backdrop;

    // Raised once per game over (RaiseGameOver) and when a continue was accepted (RaiseGameContinue).
    Event<> GameOver;
    Event<> GameContinue;

    // The game's identifier (GameIds): the name of its object, its saved state's key.
    virtual const std::string& GameId() const;
    virtual GameMode Mode() const { return GameMode::Puzzle; }
    virtual bool EndsOnResult() const { return false; }

    virtual bool CanContinue() const { return false; }
    // Carries out a continue after game over; false (nothing changed) when the game refuses it.
    virtual bool Continue() { return false; }

    // One step back to the moment before the last move. OffersUndo: the game has a step back at all
    // (the host shows its button). CanUndo: one can be taken now (a move came to rest since the game
    // began or since the last step back, the game is not over and takes input, nothing is resolving).
    // FreeUndos: the steps back left in this game without an advert.
    virtual bool OffersUndo() const { return false; }
    virtual bool CanUndo() const { return false; }
    virtual int FreeUndos() const { return 0; }
    // Takes the step back. With `advertWatched` false it uses a free undo and is refused when none is
    // left; the host shows a rewarded advert first and passes true. False (nothing changed) when refused.
    virtual bool Undo(bool /*advertWatched*/) { return false; }

    virtual int Score() const = 0;
    virtual int Stars() const { return 0; }
    virtual bool IsGameOver() const = 0;
    // A piece is held over the field and the game would put it back on the back key.
    virtual bool HoldsPiece() const { return false; }
    // Empty for a game that follows the puzzle themes (the host's controls take the theme's colours and
    // offer the theme picker); the colours that sit on the screen of a game that draws its own.
    virtual std::optional<HudColors> OwnHudColors() const { return std::nullopt; }
    // Move hints (see above); a game without a planner offers none.
    virtual bool OffersMoveHints() const { return false; }
    virtual bool WaitsForMove() const { return false; }
    virtual std::optional<MoveHint> PlanMoveHint() const { return std::nullopt; }
    // The player starts a new game over this one (the pause popup's NEW GAME): the stored game ends
    // here, so the reloaded scene does not pick it up. A puzzle game marks its own stored state over;
    // a frozen (locked) game has none in play, so the game played last keeps its stored game.
    virtual void EndStoredGame();
    // Marks the stored state of the puzzle with this id over (the game played last when no game is hosted).
    static void EndStoredPuzzleGame(const std::string& gameId);
    // The leaderboard the game's best score goes to, and that best: the puzzles share the count-down
    // game's high scores; a game of another scale keeps a board of its own.
    virtual std::string_view Leaderboard() const;
    virtual int BestScore() const;

    // A frozen game neither advances nor takes input (the selector freezes a locked game).
    void SetFrozen(bool value) { frozen = value; }
    bool IsFrozen() const { return frozen; }
    // False while the game is over, frozen, or paused for any reason.
    bool AcceptsInput() const;
    // True once GameOver was raised for the present game over.
    bool GameOverRaised() const { return gameOverRaised; }
    // Game overs raised by every hosted game since the process started (the run report's count).
    static int GameOverCount() { return gameOverCount; }
    // The game whose counters `object` shows: the hosted game it belongs to, else the game played last.
    static std::string GameIdOf(const GameObject& object);

    // Tells a holder of a handle to a game (a bot) when to look for it again: only after a hosted game
    // came or went (a scene load, a switch of the selector), never on a frame where none did.
    class ChangeWatch {
    public:
        // True on the first call and once after each such change.
        bool Changed() {
            if (seen == changes) return false;
            seen = changes;
            return true;
        }

    private:
        std::uint64_t seen = ~std::uint64_t{0};
    };

protected:
    // Makes this the game played last (UserProgress::CurrentGameId) when it starts, unless it is frozen:
    // a locked game is only looked at, and Play from home must not land on it.
    void BecomeCurrentGame();
    void RaiseGameOver();
    void RaiseGameContinue();
    void ResetGameOver() { gameOverRaised = false; }
    // Final: a game that overrode them would hide its coming and going from the bots.
    void OnEnable() final { ++changes; }
    void OnDisable() final { ++changes; }

private:
    bool frozen = false;
    bool gameOverRaised = false;
    static inline int gameOverCount = 0;
    static inline std::uint64_t changes = 0;  // hosted games enabled or disabled since the start
};

}  // namespace quillet
