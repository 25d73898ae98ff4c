#pragma once
// The turn loop of the brick-breaker mode, and its side of the hosted-game contract. A game starts
// locked, places its first row 0.5 s in and unlocks; each volley's end counts a turn, pays the turn's
// points into the score, steps the rows down and places a new row. A row reaching the last slot with
// anything left ends the game: stars = the turn reached, the continue popup once, else the result.
// The one continue removes the four lowest rows.
//
// The game in progress is stored at every turn start (SavedBreakerGame) and removed at game over; a
// start without the home screen's resume offer goes on from a stored game that passes its check.
//
// Seams for the block effects: turnScore and comboCount are the turn's counters (paid and cleared at
// the turn change), isAllClear carries an all-clear into the next turn, uiPort reaches the play-scene
// hooks (AllClear, LuckyBonus, NextTurnReady).
#include "core/contract/hosted_game.h"
#include "platform/engine/object.h"
#include "shell/lifetime/current_instance.h"

#include "breaker/saved_breaker_game.h"

#include <array>
#include <optional>
#include <string>

namespace quillet {

class AudioSource;

class CtrGame final : public HostedGame, public CurrentInstance<CtrGame> {
public:
    static constexpr int MaxShotSounds = 3;
    static constexpr int MaxCombo = 10;
    static constexpr float ShotSoundSeconds = 0.12f;

    bool isStart = false;
    bool isGameOver = false;
    int turnScore = 0;
    int turnCount = 1;
    bool isContinue = false;
    int comboCount = 0;
    bool isAllClear = false;
    int shotSoundCount = 0;
    bool isLock = false;
    Ref<Component> uiPort;  // a BreakerUiPort (the play-scene controller)
    Ref<GameObject> board;  // the world-space board the field, rows and launcher live on

    bool IsLock() const;

    void NextTurn();
    void NextTurnMoveEnd();
    void GameOver();
    void ShotSound();
    // One more burst this turn: the combo grows up to 10, and the session keeps the game's highest.
    void AddCombo();

    // The hosted-game contract.
    GameMode Mode() const override { return GameMode::BrickBreaker; }
    bool EndsOnResult() const override { return true; }
    bool CanContinue() const override { return isGameOver && !isContinue; }
    bool Continue() override;
    int Score() const override;
    int Stars() const override { return turnCount; }
    bool IsGameOver() const override { return isGameOver; }
    // The mode draws its own dark screen, not a puzzle theme.
    std::optional<HudColors> OwnHudColors() const override;
    // Removes the stored game; the puzzle game played last is left as it is.
    void EndStoredGame() override;
    std::string_view Leaderboard() const override;
    int BestScore() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    Sequence StartRoutine();
    Sequence NextTurnRoutine();
    Sequence ContinueRoutine();
    // The stored game, when it passes its check; a refused one is logged and removed.
    std::optional<SavedBreakerGame> ReadSavedGame() const;
    void SaveGame() const;
    // The play-time and continue counters of the analytics, for a game that starts now.
    void StartAnalytics() const;

    bool resumed = false;
    std::optional<SavedBreakerGame> restoredGame;
    std::array<float, MaxShotSounds> shotSoundLeft{};
};

}  // namespace quillet
