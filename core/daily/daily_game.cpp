#include "core/daily/daily_game.h"

#include "core/contract/hosted_game.h"
#include "core/daily/daily_clock.h"
#include "core/daily/daily_record.h"
#include "core/daily/daily_seed.h"
#include "core/state/user_progress.h"
#include "platform/engine/random.h"

#include <spdlog/spdlog.h>

#include <cstdint>

namespace quillet {

int DailyGame::Begin(std::string_view gameId) {
    EndAny();
    ++begun;
    begunGame = std::string(gameId);
    const CalendarDate today = DailyClock::Today();
    const int day = DayNumber(today);

    auto& progress = UserProgress::Current();
    progress.KeepStateUnder(gameId, DailyStateKey(gameId));
    DailyRecord record = DailyRecord::Load();
    DailyGameRecord& entry = record.Entry(gameId);
    const auto kept = entry.day == day ? progress.GetGameState<GameState>(gameId) : nullptr;
    if (!kept) {
        // Nothing kept of today: any daily game of another day is dropped, and today's starts.
        progress.ForgetGameState(gameId);
        entry.day = day;
        entry.draws = 0;
    } else if (kept->IsGameOver()) {
        entry.draws = 0;  // a replay: dealt again from the start
    }
    record.Save();
    Random::BeginDeal(DailySeed(today, gameId), static_cast<std::uint64_t>(entry.draws));
    spdlog::info("Daily challenge {} of {}: {}", gameId, DateText(today),
                 kept && !kept->IsGameOver() ? "resumed" : "dealt");
    return day;
}

void DailyGame::EndAny() {
    ++begun;
    if (begunGame.empty()) return;
    UserProgress::Current().KeepStateUnderOwnKey(begunGame);
    begunGame.clear();
    Random::EndDeal();
}

void DailyGame::Attach(HostedGame& hostedGame, int dealtDay) {
    game = &hostedGame;
    gameId = hostedGame.GameId();
    day = dealtDay;
    generation = begun;
    lastOutcome.reset();
    // At once rather than at Start: the game may save in its first frame, and the outcome must be
    // known before the host's own game-over listener (added after this) shows it.
    saved = UserProgress::Current().GameStateSaved.Subscribe(
        this, [this](std::string_view savedId) { KeepDealPosition(savedId); });
    gameOver = hostedGame.GameOver.Subscribe(this, [this] { OnGameOver(); });
}

void DailyGame::OnDestroy() {
    if (generation == begun) EndAny();
}

void DailyGame::KeepDealPosition(std::string_view savedId) {
    // Saved in the same frame as the state, so a kill never parts the two.
    if (savedId != gameId || generation != begun) return;
    DailyRecord record = DailyRecord::Load();
    DailyGameRecord& entry = record.Entry(gameId);
    const std::uint64_t draws = Random::Deal().Draws();
    entry.day = day;
    entry.draws = draws > static_cast<std::uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(draws);
    record.Save();
}

void DailyGame::OnGameOver() {
    const HostedGame* hosted = game.Get();
    if (!hosted || generation != begun) return;
    DailyRecord record = DailyRecord::Load();
    DailyOutcome outcome{gameId, day, hosted->Score(), FinishDailyGame(record, gameId, day, hosted->Score())};
    record.Save();
    // A continue and a later game over make one game: the day it counted and a best it set stay told.
    countedDay = countedDay || outcome.finish.step == StreakStep::Started || outcome.finish.step == StreakStep::Extended;
    newBest = newBest || outcome.finish.newBest;
    outcome.counted = countedDay;
    outcome.finish.newBest = newBest;
    lastOutcome = std::move(outcome);
}

}  // namespace quillet
