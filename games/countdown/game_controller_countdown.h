#pragma once
// The count-down game: on the falling loop, groups of touching equal bricks merge into one brick whose
// number is smaller, and a brick that counts down past 1 becomes a star brick that is collected as
// stars. Its score is the session's (it ends on the continue popup and the result screen), it offers a
// continue, and a landing flashes its column's strip and is felt.
//
// The controller object's name is the game identifier ("GameController_CountDown").
#include "games/falling_loop/falling_game_controller.h"
#include "shell/lifetime/current_instance.h"

namespace quillet {

class Image;

class GameController_CountDown : public FallingGameController, public CurrentInstance<GameController_CountDown, false> {
public:
    static constexpr float LandingLineFlash = 0.2f;
    static constexpr float StarAwardDelay = 1.0f;

    // Per column: the landing strip (set in the scene).
    std::array<Ref<Image>, Columns> backLandingLineImage;

    const FallingRuleSet& Rules() const override;

    // Continues after game over: clears rows 3 and above and brings the next brick. Does nothing
    // unless the game is over.
    void ContinueGame();

    // --- the hosted-game contract ---
    // Its score is the session's: game over goes through the continue popup to the result screen.
    bool EndsOnResult() const override { return true; }
    bool CanContinue() const override { return IsGameOver(); }
    bool Continue() override;
    int Stars() const override;
    int PendingStars() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

    bool StartOtherwise() override;
    void OnNewGame(int stars, int score) override;
    void OnScoreShown(int score) override;
    void OnLanded(int column, int number) override;
    void FeelLanding() override;
    void OnPassesDone() override;
    void OnGameOverReached() override;
    void OnBrickDestroyed() override;

private:
    struct PendingAward {
        int total = 0;
        SequenceHandle sequence;
    };

    // Collects the star bricks, starts their delayed award and lets the bricks above them fall.
    void CheckNumberZero();
    void UpdateGetStars(int getStars);
    Sequence StarAward(int getStars);
    void AddStars(int getStars);
    // Adds every award still waiting, in order (at game over; when the controller goes away).
    void FlushStarAwards();
    void ResetLandingLineImages();
    void _UpdtateShowLandingLineImage(int indexLandingLine, int number);

    std::array<SequenceHandle, Columns> landingLineHide;
    std::vector<PendingAward> pendingAwards;

};

}  // namespace quillet
