#include "core/state/game_state.h"

namespace quillet {

void GameState::SetScore(int value) {
    score = value;
    if (score > topScore) topScore = score;
    StateUpdate.Emit();
}

std::string GameState::ToJson() const {
    OrderedJson object = OrderedJson::object();
    JsonWriter writer(object);
    WriteFields(writer);
    return DumpJson(object);
}

bool GameState::FromJson(std::string_view text, std::string_view key) {
    OrderedJson object;
    if (!ParseObject(text, key, object)) return false;
    JsonReader reader(object, key);
    ReadFields(reader);
    return true;
}

void GameState::WriteFields(JsonWriter& writer) const { Fields(*this, writer); }
void GameState::ReadFields(JsonReader& reader) { Fields(*this, reader); }

}  // namespace quillet
