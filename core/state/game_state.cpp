/*
 * Keeps the best score at or above each newly set score and converts the record to JSON text and
 * back, with virtual field hooks that let subclasses add keys.
 */
#include "core/state/game_state.h"

#include "core/state/counter_limits.h"

namespace quillet {

void GameState::SetScore(int value) {
    score = value;
    if (score > topScore) topScore = score;
    // Emitted last, so a listener already reads the raised best score.
    StateUpdate.Emit();
}

void GameState::AddScore(int gained) { SetScore(SaturatingAdd(score, gained)); }

std::string GameState::ToJson() const {
    std::string text;
    WriteJson(text);
    return text;
}

void GameState::WriteJson(std::string& out) const {
    out.clear();
    JsonTextWriter writer(out);
    writer.BeginRecord();
    WriteFields(writer);
    writer.EndRecord();
}

bool GameState::FromJson(std::string_view text, std::string_view key) {
    OrderedJson object;
    if (!ParseObject(text, key, object)) return false;
    JsonReader reader(object, key);
    ReadFields(reader);
    // Assigned directly, so loading emits no StateUpdate; a stored -5 becomes 0.
    score = ClampToRange(score, 0, kMaxCounter);
    topScore = ClampToRange(topScore, 0, kMaxCounter);
    return true;
}

void GameState::WriteFields(JsonTextWriter& writer) const { Fields(*this, writer); }
void GameState::ReadFields(JsonReader& reader) { Fields(*this, reader); }

}  // namespace quillet
