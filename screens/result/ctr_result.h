#pragma once
// The result screen after every game: counts the game into the session and lifetime statistics,
// stores its score and stars for a later replay, counts the score up, celebrates a new best (ribbon,
// looped sound, camera flashes, leaderboard report), hands out experience and coins for brick-breaker
// games with level-ups, sends the "level_play" analytics event and then offers home, play and replay.
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/component.h"
#include "screens/common/count_up_text.h"

#include <string_view>

namespace quillet {

class Slider;
class Text;

class CtrResult final : public Component {
public:
    static constexpr float CountSeconds = 0.5f;

    Ref<GameObject> buttonHome;
    Ref<GameObject> buttonPlay;
    Ref<GameObject> buttonReplay;
    Ref<Text> textScore;
    Ref<Text> textBestScore;
    Ref<Text> textTurn;
    Ref<GameObject> objRibon;
    Ref<GameObject> coinObject;
    Ref<Text> textCoin;
    bool sliderAnim = false;
    Ref<Text> levelupText;
    Ref<Slider> slideExpBar;
    // Shown instead of the bar after a puzzle game, which gives no experience.
    Ref<GameObject> expHint;
    Ref<Text> textLv;
    bool isExpAnimation = false;

    void GetCoin(int value);
    void GetExp(float addexp);
    void ClickReplay();
    void Click_Home();
    void Click_Play();
    void ShowLeaderBoard_High_Scores();

    bool isShow() const { return showing; }
    int displayedScore() const { return score; }
    bool isWaitingForInterstitial() const { return waitingInterstitial; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // The board of the game that ended: the ball-shooter's scores have one of their own.
    std::string_view Leaderboard() const;
    Sequence ResultRoutine();
    void LevelUp();
    void Replay();

    int score = 0;
    int bestScore = 0;
    int stars = 0;
    bool showing = false;
    bool brickBreaker = false;  // the game that ended was one: awards and the replay are the brick-breaker's
    bool waitingInterstitial = false;
    bool leaving = false;
    CountUpText scoreCount, bestCount;
    SequenceHandle interstitialGiveUp;
    Connection rewardedCompleted, rewardedSkipped, interstitialCompleted;
};

}  // namespace quillet
