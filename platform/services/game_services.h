#pragma once
// The game-services stand-in: sign-in of the local player and leaderboards addressed by name, kept
// in a table of the preferences file. A name maps to the store's leaderboard identifier (a setting).
// Completions are called from Update, on the frame after the request, as a remote service would
// answer: callers never see their completion run inside their own call.
#include "platform/engine/event.h"
#include "platform/services/leaderboard_presenter.h"
#include "platform/services/local_leaderboard.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillet {

struct Settings;

struct LeaderboardScore {
    std::int64_t value = 0;
    int rank = 0;  // 1 = first
};

struct GameServicesDef {
    std::filesystem::path databaseFile;
    // Leaderboard names the game uses, each with the store's identifier.
    std::vector<std::pair<std::string, std::string>> leaderboards;
    bool signInSucceeds = true;

    // The preferences file of Paths::DataDir() and the high-score leaderboard of the settings.
    static GameServicesDef FromSettings(const Settings& settings);
};

class GameServices {
public:
    static constexpr std::string_view kHighScores = "LeaderBoard_High_Scores";
    // The ball-shooter mode's scores, of another scale than the puzzles'.
    static constexpr std::string_view kHighScoresBreaker = "LeaderBoard_High_Scores_Breaker";
    static constexpr std::string_view kLocalPlayer = "local";

    explicit GameServices(GameServicesDef def);
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    static GameServices& Instance();

    // Opens the leaderboard table; true when the services are usable. Later calls do nothing.
    bool Initialize();
    bool IsInitialized() const { return initialized; }

    bool IsSignedIn() const { return signedIn; }
    // Signs the local player in (initialising first when needed); `done` gets the outcome.
    void SignIn(std::function<void(bool success)> done);

    // Keeps the best score of the local player; `done` (may be empty) gets whether it was stored.
    void ReportScore(std::string_view leaderboardName, std::int64_t score, std::function<void(bool)> done = {});
    // The local player's best and rank: 1 + the number of scores above it, counting the table and
    // `bundledScores` (the ranking shipped with the game). Nothing when no score was reported.
    void LoadLocalUserScore(std::string_view leaderboardName, std::vector<std::int64_t> bundledScores,
                            std::function<void(std::optional<LeaderboardScore>)> done);
    void ShowLeaderboardScreen(std::string_view leaderboardName);
    [[nodiscard]] Connection AttachPresenter(LeaderboardPresenter& presenter);

    // Runs the completions that are due.
    void Update();

private:
    const std::string* LeaderboardId(std::string_view name) const;
    void Later(std::function<void()> completion) { completions.push_back(std::move(completion)); }

    GameServicesDef def;
    LocalLeaderboard table;
    bool initialized = false;
    bool signedIn = false;
    std::vector<std::function<void()>> completions;
    std::vector<std::function<void()>> running;
    Event<std::string_view, std::optional<std::int64_t>> screenRequests;
};

}  // namespace quillet
