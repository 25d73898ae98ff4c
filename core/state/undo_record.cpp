/*
 * Builds the key of a game's undo record and checks the stored text before its contents are used.
 * The text is parsed, its fields are read, then their ranges are tested. The caller gets the whole
 * record or a default one without free undos.
 */
#include "core/state/undo_record.h"

#include "core/state/counter_limits.h"
#include "platform/json/json_records.h"

#include <algorithm>

namespace quillet {

namespace {

constexpr std::string_view RecordName = "undo record";

bool Within(int value, int high) { return value >= 0 && value <= high; }

// Returns the first problem found, or an empty string when there is none. CheckStoredUndo takes
// empty to mean usable, so each failure needs a non-empty text.
std::string Unusable(const UndoRecord& record) {
    // An empty state is accepted; otherwise it is JSON text held inside the record and needs its
    // own parse.
    if (!record.state.empty()) {
        std::string error;
        const auto state = ParseJsonWithin(record.state, {}, error);
        if (!state) return "its state is " + error;
        if (!state->is_object()) return "its state is not an object";
    }
    if (!Within(record.coinsBefore, kMaxCounter) || !Within(record.coinsEarned, kMaxCounter))
        return "its tokens are out of range";
    if (!Within(record.starsBefore, kMaxStars) || !Within(record.starsEarned, kMaxStars))
        return "its stars are out of range";
    if (std::any_of(record.pieces.begin(), record.pieces.end(), [](int piece) { return piece < 0; }))
        return "a piece is below 0";
    if (!Within(record.freeUndos, UndoRecord::FreeUndosPerGame)) return "its free undos are out of range";
    return {};
}

}  // namespace

std::string UndoKey(std::string_view gameId) { return std::string(gameId) + "_Undo"; }

StoredUndo CheckStoredUndo(std::string_view text) {
    StoredUndo stored;
    UndoRecord read;
    std::string error;
    const auto object = ParseJsonWithin(text, {}, error);
    if (!object) {
        stored.reason = "it is " + error;
    } else if (!object->is_object()) {
        stored.reason = "it is not an object";
    } else {
        JsonValue<UndoRecord>::Read(*object, read, RecordName);
        stored.reason = Unusable(read);
    }
    stored.usable = stored.reason.empty();
    if (stored.usable) {
        stored.record = std::move(read);
    } else {
        // A rejected record grants no free undos, whatever number its text claimed.
        stored.record.freeUndos = 0;
    }
    return stored;
}

}  // namespace quillet
