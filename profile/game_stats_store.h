#pragma once
// Each game's statistics in the preferences store, one key per game ("GameStats_" + the game's
// identifier), beside the lifetime statistics of GameData. A game without a key has played none.
#include "profile/game_stats.h"

#include <string>
#include <string_view>

namespace quillet {

class GameStatsStore {
public:
    static constexpr std::string_view KeyPrefix = "GameStats_";
    // Set once older profiles' figures were carried over into the per-game keys.
    static constexpr std::string_view MigratedKey = "GameStatsMigrated";

    static std::string KeyOf(std::string_view gameId);
    static bool Has(std::string_view gameId);
    // The stored figures after their check (a repaired record is logged and read as repaired).
    static GameStats Read(std::string_view gameId);
    static void Write(std::string_view gameId, const GameStats& stats);
    // Counts one finished game of `gameId` with `score`. A stored record that cannot be read at all is
    // kept under its key + UnreadableSuffix (the first such one) before the new figures replace it.
    static void Record(std::string_view gameId, int score);
    static constexpr std::string_view UnreadableSuffix = "_Unreadable";
};

}  // namespace quillet
