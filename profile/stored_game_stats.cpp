/*
 * Turns a game's figures into JSON text and back. Reading goes in two passes: each field is first
 * checked by itself, a bad one keeping its default, and then the figures are compared with each
 * other. Both passes note their changes in one Repairs object, whose text is handed to the caller.
 */
#include "profile/stored_game_stats.h"

#include "platform/json/json_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace quillet {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();

class Repairs {
public:
    void Note(std::string what) {
        if (!text.empty()) text += "; ";
        text += what;
    }
    std::string text;
};

// A whole number of 0 … `limit`; nothing for any other JSON value.
std::optional<std::int64_t> Count(const OrderedJson& value, std::int64_t limit) {
    // Unsigned values are tested first because the signed test accepts them too; comparing as
    // unsigned keeps a number beyond the 64-bit signed range from turning negative. A fraction,
    // even 3.0, matches neither test.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(limit)) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < 0 || v > limit) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

// The type of `out` sets the upper limit: int for played, best and scored, 64 bits for total. On
// failure `out` is left alone, so it keeps the default 0 of GameStats.
template <class T>
void ReadCount(const OrderedJson& object, const char* name, T& out, Repairs& repairs) {
    const auto found = object.find(name);
    if (found == object.end()) {
        repairs.Note(fmt::format("no {}", name));
        return;
    }
    if (const auto v = Count(*found, std::numeric_limits<T>::max())) {
        out = static_cast<T>(*v);
        return;
    }
    repairs.Note(fmt::format("{} is not a count", name));
}

void ReadRecent(const OrderedJson& object, std::vector<int>& out, Repairs& repairs) {
    const auto found = object.find("recent");
    if (found == object.end() || !found->is_array()) {
        repairs.Note("recent is not a list");
        return;
    }
    std::size_t dropped = 0;
    for (const auto& entry : *found) {
        if (const auto v = Count(entry, IntMax))
            out.push_back(static_cast<int>(*v));
        else
            ++dropped;
    }
    if (dropped > 0) repairs.Note(fmt::format("{} recent scores that are not scores", dropped));
    // Trimming comes after the bad entries are gone, so they take no places: of 12 entries with
    // one bad, 11 remain and the oldest is erased.
    if (out.size() > GameStats::RecentCount) {
        repairs.Note(fmt::format("{} recent scores", out.size()));
        out.erase(out.begin(), out.end() - GameStats::RecentCount);
    }
}

// Makes the figures agree with each other, raising the smaller side: a raised figure is one the
// recent scores prove, a lowered one would be a guess.
void Reconcile(GameStats& stats, Repairs& repairs) {
    // The order matters: best and scored are settled before the total's limit is made from them.
    // With recent 40 and 10, best 30, scored 1, total 20 and played 1, best becomes 40, scored 2,
    // total 50 (limit 80) and played 2.
    const int recentBest = stats.recent.empty() ? 0 : *std::max_element(stats.recent.begin(), stats.recent.end());
    if (stats.best < recentBest) {
        repairs.Note("best below a recent score");
        stats.best = recentBest;
    }
    const int recentCount = static_cast<int>(stats.recent.size());
    if (stats.scored < recentCount) {
        repairs.Note("fewer scored games than recent scores");
        stats.scored = recentCount;
    }
    const std::int64_t recentSum = std::accumulate(stats.recent.begin(), stats.recent.end(), std::int64_t{0});
    if (stats.total < recentSum) {
        repairs.Note("total below the recent scores");
        stats.total = recentSum;
    }
    // No scored game is above the best, so neither is their mean.
    const std::int64_t totalLimit = static_cast<std::int64_t>(stats.scored) * stats.best;
    // Lowering the total here cannot undo the raise above, since scored and best already cover the
    // recent list. Three scored games with best 10 cap a total of 50 at 30.
    if (stats.total > totalLimit) {
        repairs.Note("total above what the scored games can reach");
        stats.total = totalLimit;
    }
    if (stats.played < stats.scored) {
        repairs.Note("fewer games played than scored");
        stats.played = stats.scored;
    }
}

}  // namespace

StoredGameStats ReadStoredGameStats(std::string_view text) {
    StoredGameStats read;
    std::string error;
    const auto parsed = ParseJsonWithin(text, {}, error);
    if (!parsed || !parsed->is_object()) {
        // The figures stay at their defaults, and `unreadable` tells this case from a record that
        // was merely repaired.
        read.repairs = parsed ? "not an object" : error;
        read.unreadable = true;
        return read;
    }
    Repairs repairs;
    ReadCount(*parsed, "played", read.stats.played, repairs);
    ReadCount(*parsed, "best", read.stats.best, repairs);
    ReadCount(*parsed, "total", read.stats.total, repairs);
    ReadCount(*parsed, "scored", read.stats.scored, repairs);
    ReadRecent(*parsed, read.stats.recent, repairs);
    Reconcile(read.stats, repairs);
    read.repairs = std::move(repairs.text);
    return read;
}

std::string StoredGameStatsText(const GameStats& stats) {
    OrderedJson json = OrderedJson::object();
    // These names must match the ones ReadStoredGameStats looks up; a name changed on one side
    // only makes that figure read as its default.
    json["played"] = stats.played;
    json["best"] = stats.best;
    json["total"] = stats.total;
    json["scored"] = stats.scored;
    json["recent"] = stats.recent;
    return DumpJson(json);
}

}  // namespace quillet
