/*
 * Answers sign-in and score requests from a local table, addressing each leaderboard by the
 * identifier its name maps to. A request does its work at once but only queues its completion,
 * with the result captured; Update runs the queue later. Scores are neither stored nor read until
 * Initialize has opened the table, which SignIn also does.
 */
#include "platform/services/game_services.h"

#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/settings/settings.h"
#include "platform/system/paths.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {

GameServicesDef GameServicesDef::FromSettings(const Settings& settings) {
    GameServicesDef def;
    def.databaseFile = Paths::DataDir() / SqlitePrefsStore::kFileName;
    def.leaderboards = {{std::string(GameServices::kHighScores), settings.services.leaderboardId},
                        {std::string(GameServices::kHighScoresBreaker), settings.services.breakerLeaderboardId}};
    return def;
}

GameServices::GameServices(GameServicesDef def) : def(std::move(def)) {}

GameServices& GameServices::Instance() {
    // Built on the first call, so the settings are read once and later changes to them do not
    // reach this object.
    static GameServices services(GameServicesDef::FromSettings(Settings::Current()));
    return services;
}

bool GameServices::Initialize() {
    if (initialized) return true;
    // A failed open leaves the flag false, so the next call tries again.
    initialized = table.Open(def.databaseFile);
    if (initialized) spdlog::info("Game services initialised");
    return initialized;
}

void GameServices::SignIn(std::function<void(bool)> done) {
    const bool success = Initialize() && def.signInSucceeds;
    // Once signed in, the player stays so, even if a later attempt reports failure.
    signedIn = signedIn || success;
    if (done) Later([done = std::move(done), success] { done(success); });
}

const std::string* GameServices::LeaderboardId(std::string_view name) const {
    for (const auto& [knownName, id] : def.leaderboards)
        if (knownName == name) return &id;
    return nullptr;
}

void GameServices::ReportScore(std::string_view leaderboardName, std::int64_t score, std::function<void(bool)> done) {
    bool stored = false;
    // Both refusals still fall through to the completion, which then gets false, so a caller
    // waiting for an answer gets one.
    if (!initialized)
        spdlog::warn("Game services are not initialised; the score for {} is not reported.", leaderboardName);
    else if (const std::string* id = LeaderboardId(leaderboardName))
        stored = table.Report(*id, kLocalPlayer, score);
    else
        spdlog::warn("There is no leaderboard named {}.", leaderboardName);
    if (done) Later([done = std::move(done), stored] { done(stored); });
}

void GameServices::LoadLocalUserScore(std::string_view leaderboardName, std::vector<std::int64_t> bundledScores,
                                      std::function<void(std::optional<LeaderboardScore>)> done) {
    std::optional<LeaderboardScore> answer;
    if (!initialized) {
        spdlog::warn("Game services are not initialised; no score can be loaded from {}.", leaderboardName);
    } else if (const std::string* id = LeaderboardId(leaderboardName)) {
        if (auto best = table.BestScore(*id, kLocalPlayer)) {
            // Only strictly higher scores count, so ties share a rank. With a best of 500, two
            // higher scores in the table and bundled scores of 900, 500 and 300, the rank is 1 + 2
            // + 1 = 4.
            const auto bundledAbove =
                std::count_if(bundledScores.begin(), bundledScores.end(), [&](std::int64_t s) { return s > *best; });
            const auto rank = 1 + table.CountAbove(*id, *best) + bundledAbove;
            // Limited before the cast, as the count is wider than the int it goes into.
            answer = LeaderboardScore{*best, static_cast<int>(std::min<std::int64_t>(rank, INT32_MAX))};
        }
    } else {
        spdlog::warn("There is no leaderboard named {}.", leaderboardName);
    }
    if (done) Later([done = std::move(done), answer] { done(answer); });
}

void GameServices::ShowLeaderboardScreen(std::string_view leaderboardName) {
    std::optional<std::int64_t> best;
    // The best stays empty before initialising, for an unknown name and when no score exists; a
    // presenter is still asked to show the screen.
    if (const std::string* id = initialized ? LeaderboardId(leaderboardName) : nullptr)
        best = table.BestScore(*id, kLocalPlayer);
    if (!screenRequests.HasListeners()) {
        spdlog::info("Leaderboard {}: {}", leaderboardName,
                     best ? "your best score is " + std::to_string(*best) : std::string("no score reported yet"));
        return;
    }
    screenRequests.Emit(leaderboardName, best);
}

Connection GameServices::AttachPresenter(LeaderboardPresenter& presenter) {
    // Holds the presenter by reference, so the returned Connection must be dropped before the
    // presenter is destroyed.
    return screenRequests.Subscribe([&presenter](std::string_view name, std::optional<std::int64_t> best) {
        presenter.ShowLeaderboard(name, best);
    });
}

void GameServices::Update() {
    if (completions.empty()) return;
    // Completions asked for by completions wait for the next update.
    running.swap(completions);
    // Completions may call Later while this loop runs; that grows the other vector, so the
    // iteration stays valid.
    for (auto& completion : running) completion();
    running.clear();
}

}  // namespace quillet
