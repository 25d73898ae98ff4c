#pragma once
// A daily challenge in play: the host calls Begin before it builds the game, then adds this component
// to the built game.
//
// Begin keeps the game's state under its daily key (DailyStateKey), apart from the ordinary saved
// game, and deals from the day's seed (DailySeed). A daily game of today that is not over picks up
// where it stood, its deal included (a kill during a daily game resumes it when the player opens
// that daily challenge again the same day); one that is over is dealt again from the start (a
// replay: the same board and the same pieces); one of another day is dropped. While the game lives,
// each save of its state keeps its deal position with it; its game over counts the day for the
// streak and keeps the best. When the component goes, the game's state key and the deal are the
// ordinary ones again.
#include "core/daily/daily_streak.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

class HostedGame;

// How the last daily game that ended went: what the result screen and the game-over panel show.
struct DailyOutcome {
    std::string game;
    int day = 0;
    int score = 0;
    DailyFinish finish;
    bool counted = false;  // this game counted its day for the streak (the day's first finished game)
};

class DailyGame final : public Component {
public:
    // Prepares the daily game of `gameId` for today; returns the day number it is dealt for.
    static int Begin(std::string_view gameId);
    // Ends whatever daily game was begun: ordinary state keys and the shared deal again. The host
    // calls it before building an ordinary game, so nothing of a daily game leaks into it.
    static void EndAny();
    // The outcome of the last daily game that ended, until an ordinary game is built.
    static const std::optional<DailyOutcome>& LastOutcome() { return lastOutcome; }
    static void ForgetOutcome() { lastOutcome.reset(); }

    // Called by the host on the game it built right after Begin, with the day Begin returned.
    void Attach(HostedGame& hostedGame, int dealtDay);

protected:
    void OnDestroy() override;

private:
    void KeepDealPosition(std::string_view savedId);
    void OnGameOver();

    Ref<HostedGame> game;
    std::string gameId;
    int day = 0;
    int generation = 0;
    bool countedDay = false;
    bool newBest = false;
    Connection saved, gameOver;

    static inline int begun = 0;  // Begin and EndAny calls so far: only the latest daily game ends its deal
    static inline std::string begunGame;
    static inline std::optional<DailyOutcome> lastOutcome;
};

}  // namespace quillet
