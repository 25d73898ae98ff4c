#pragma once
// What the profile page shows for one game: games played, the best score, the average and the last
// ten scores. The average is over `scored` games only: games counted before scores were kept (taken
// over from older profiles) raise `played` but have no score to average.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillet {

struct GameStats {
    static constexpr std::size_t RecentCount = 10;

    int played = 0;
    int best = 0;
    // Sum and number of the games whose scores are known.
    std::int64_t total = 0;
    int scored = 0;
    // The last RecentCount scores, oldest first.
    std::vector<int> recent;

    // Counts one finished game with `score` (a negative score counts as 0); the counters stop at
    // their limits instead of wrapping.
    void Add(int score);
    // The mean of the scored games, rounded to the nearest whole point; none before the first.
    std::optional<int> Average() const;

    bool operator==(const GameStats&) const = default;
};

}  // namespace quillet
