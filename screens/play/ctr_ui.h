#pragma once
// The play scene's interface controller, the one every game in the scene talks to: it fits the
// camera to the window shape, shows the rank and the score, owns the pause and continue popups and
// carries the counters of the brick-breaker mode. It follows the hosted game (the host's current one
// after every switch): when a game whose score is the session's raises GameOver it opens the continue
// popup, and closes it on GameContinue; any other game ends on its host's own game-over panel. The back key, a lost window focus and the app going
// to the background open the pause popup (the back key closes it again), never over the continue
// popup.
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "shell/flow/ctr_base.h"
#include "shell/lifetime/current_instance.h"

#include <string>
#include <vector>

namespace quillet {

class GameHost;
class HostedGame;
class GameCamera;
class PopupContinue;
class PopupHint;
class PopupPause;
class Text;

class CtrUI final : public CtrBase, public CurrentInstance<CtrUI> {
public:
    static constexpr float ScoreCountSeconds = 0.5f;

    Ref<PopupPause> _PopupPause;
    Ref<PopupContinue> _PopupContinue;
    Ref<PopupHint> _PopupHint;  // how to play: opened on a game's first play and from the pause popup
    Ref<Text> textBallCount;
    Ref<GameObject> btnReturnBall;
    Ref<Text> textTurn;
    Ref<Text> textScore;
    Ref<Text> textRank;
    Ref<GameObject> themePalette;  // the theme picker's button: offered over a playable puzzle game only
    Ref<GameObject> tokens;        // the puzzle token balance: shown over a puzzle game
    std::vector<std::string> spriteCombo;  // combo pictures, read by the brick-breaker combo effect
    Ref<GameCamera> mainCamera;
    // What hosts the game; the controller re-binds to its current game after each switch.
    Ref<GameHost> host;
    // The hosted game, whose game over and continue drive the continue popup (set by the scene when
    // there is no host, else followed from the host).
    Ref<HostedGame> game;

    // The camera size for a window of this width ÷ height.
    static float CameraSizeFor(float aspectRatio);

    void AddScore(int num);
    // Shows `score` at once, ending a count-up under way (a resumed game).
    void SetScore(int score);
    void ShowRank();
    void ShowLeaderBoard_High_Scores();
    void SetResolutionScreen();
    void Click_Pause();
    void Click_Continue();
    // Opens the pause popup unless the game is over (the continue popup is up) or a scene loads.
    void RequestPause();

    // Brick-breaker counters.
    void SetTurn(int num);
    void SetBallCount(int ballCount);
    void SetReturnBallButton(bool value);
    void AllClear();
    void LuckyBonus();
    void NextTurnReady();

    bool isLucky() const { return lucky; }
    bool isScoreAnim() const { return scoreAnim; }

protected:
    void Awake() override;  // its own creation step, not the base one
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Sequence ScoreCountUp(int from, int to);
    void BindGame(HostedGame* hosted);
    void OnGameOver();
    void OnGameContinue();

    bool lucky = false;
    bool scoreAnim = false;
    // The count-up runs over a share of the way (0 to 1): a float of the score itself would lose
    // digits, and overflow an int on the way back, near the 32-bit limit.
    float scoreShare = 0;
    int scoreFrom = 0, scoreTo = 0;
    int shownScore = -1;
    Vector2 fittedCanvas;
    SequenceHandle scoreSequence;
    Connection gameOver, gameContinue, currentGameChanged, focusChanged, wentToBackground;

};

}  // namespace quillet
