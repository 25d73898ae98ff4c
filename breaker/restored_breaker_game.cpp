/*
 * Decides whether a stored JSON text can be played on as a game, in stages that stop at the first
 * problem: parsing within limits, filling the record strictly by kind, then checking the values
 * against the field and each other. The reader and the checks share one convention, that an empty
 * reason means nothing is wrong so far. The record reaches the result only after the last stage,
 * so a refusal leaves the default game there.
 */
#include "breaker/restored_breaker_game.h"

#include "breaker/breaker_layout.h"
#include "breaker/restored_breaker.h"
#include "core/state/counter_limits.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <type_traits>

namespace quillet {
namespace {

// Tells std::vector apart at compile time, so Read can pick its list branch.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// Fills a record from a JSON object with every field required: the first field that is missing or of
// another kind, inside nested records and lists too, becomes the reason and stops the reading. It logs
// nothing, so a refused game costs one line, the caller's.
class StrictReader {
public:
    StrictReader(const OrderedJson& object, std::string& reason) : object(object), reason(reason) {}

    template <class T>
    void operator()(const char* name, T& value) {
        // Fields goes on to visit the remaining members after a failure; this guard keeps them
        // from replacing the first reason.
        if (!reason.empty()) return;
        const auto found = object.find(name);
        if (found == object.end()) {
            reason = fmt::format("no {}", name);
            return;
        }
        if (Read(*found, value, reason)) return;
        // An inner reader has already named its own field, so this level puts its name in front: a
        // text in place of a column number ends as "rows: items: column has the wrong kind".
        reason = reason.empty() ? fmt::format("{} has the wrong kind", name) : fmt::format("{}: {}", name, reason);
    }

    // False with an empty reason means the value itself is of the wrong kind; the caller knows the
    // field's name and words the message. False with a reason set comes from a field deeper
    // inside.
    template <class T>
    static bool Read(const OrderedJson& json, T& out, std::string& reason) {
        if constexpr (JsonRecord<T>) {
            if (!json.is_object()) return false;
            StrictReader inner(json, reason);
            VisitFields(out, inner);
            return reason.empty();
        } else if constexpr (IsList<T>::value) {
            if (!json.is_array()) return false;
            out.clear();
            for (const auto& entry : json) {
                typename T::value_type value{};
                if (!Read(entry, value, reason)) return false;
                out.push_back(std::move(value));
            }
            return true;
        } else {
            return JsonValue<T>::Read(json, out, {});
        }
    }

private:
    const OrderedJson& object;
    std::string& reason;
};

// Returns what is wrong with the row, or an empty string. The last slot is refused along with
// those off the field.
std::string CheckRow(const SavedBreakerRow& row, int turn) {
    if (row.slot < 0 || row.slot >= breaker::RowSlots - 1) return fmt::format("a row at slot {}", row.slot);
    if (row.items.empty() || row.items.size() > static_cast<std::size_t>(breaker::Columns))
        return fmt::format("a row of {} items", row.items.size());
    std::array<bool, breaker::Columns> taken{};
    int pickups = 0;
    for (const SavedBreakerItem& item : row.items) {
        // The range check has to come before the column is used as an index into taken.
        if (item.column < 0 || item.column >= breaker::Columns) return fmt::format("an item in column {}", item.column);
        if (taken[static_cast<std::size_t>(item.column)]) return fmt::format("two items in column {}", item.column);
        taken[static_cast<std::size_t>(item.column)] = true;
        if (item.pickup) {
            if (++pickups > 1) return "a row with two pickups";
            // A pickup skips the point checks, but its column is already marked, so a block in the
            // same place is still refused.
            continue;
        }
        if (item.created < 1 || item.created > turn) return fmt::format("a block made at turn {}", item.created);
        // A block made at turn 12 may have 1 to 12 points left.
        if (item.points < 1 || item.points > item.created)
            return fmt::format("a block with {} of {} points", item.points, item.created);
    }
    return {};
}

std::string CheckGame(const SavedBreakerGame& game) {
    if (game.turn < 1 || game.turn > RestoredBreaker::MaxTurn) return fmt::format("turn {}", game.turn);
    if (game.score < 0 || game.score > kMaxCounter) return fmt::format("score {}", game.score);
    if (game.balls < 1 || game.balls > game.turn) return fmt::format("{} balls at turn {}", game.balls, game.turn);
    const float edge = breaker::FieldWidth / 2 - breaker::BallRadius;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(std::fabs(game.launcherX) <= edge)) return fmt::format("the launcher at x {}", game.launcherX);
    if (game.rocket < 0 || game.rocket > breaker::RocketReloadTurns) return fmt::format("a meter of {}", game.rocket);
    if (game.allClearRun < 0 || game.allClearRun > game.turn) return fmt::format("{} all-clears in a row", game.allClearRun);
    if (game.rows.size() > static_cast<std::size_t>(breaker::RowSlots - 1)) return fmt::format("{} rows", game.rows.size());
    std::array<bool, breaker::RowSlots> taken{};
    for (const SavedBreakerRow& row : game.rows) {
        // CheckRow goes first because it proves the slot is in range for the index below.
        if (std::string reason = CheckRow(row, game.turn); !reason.empty()) return reason;
        if (taken[static_cast<std::size_t>(row.slot)]) return fmt::format("two rows at slot {}", row.slot);
        taken[static_cast<std::size_t>(row.slot)] = true;
    }
    return {};
}

}  // namespace

RestoredBreakerGame CheckRestoredBreakerGame(std::string_view stored) {
    RestoredBreakerGame out;
    std::string error;
    const auto parsed = ParseJsonWithin(stored, JsonLimits{}, error);
    if (!parsed) {
        out.reason = error;
        return out;
    }
    if (!parsed->is_object()) {
        out.reason = "not an object";
        return out;
    }
    SavedBreakerGame game;
    if (!StrictReader::Read(*parsed, game, out.reason)) return out;
    out.reason = CheckGame(game);
    if (!out.reason.empty()) return out;
    out.usable = true;
    out.game = std::move(game);
    return out;
}

}  // namespace quillet
