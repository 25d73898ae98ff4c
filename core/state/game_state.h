#pragma once
// The saved record of one number game: score, best score, field contents, game-over flag and the
// chosen colour theme. Games with more to keep derive from it and add their fields after these.
//
// Stored as one JSON object, keys in this order: score, topScore, field, isGameOver, themeId, then the
// subclass's keys. The field holds one int per cell, cell (x, y) of a field with `rows` rows at index
// x · rows + y; 0 is an empty cell, any other value the brick's number.
#include "platform/engine/event.h"
#include "platform/json/json_records.h"
#include "platform/json/json_text_writer.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class GameState {
public:
    GameState() = default;
    virtual ~GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    int Score() const { return score; }
    // Raises the best score when the new score is higher (it never goes down), then StateUpdate.
    void SetScore(int value);
    // Score + gained, held within 0 … the int limit: a stored score near the top never wraps.
    void AddScore(int gained);
    int TopScore() const { return topScore; }
    bool IsGameOver() const { return isGameOver; }
    void SetIsGameOver(bool value) { isGameOver = value; }
    const std::string& ThemeId() const { return themeId; }
    void SetThemeId(std::string value) { themeId = std::move(value); }

    // Copies in both directions: changing the returned array changes nothing until SetField, which
    // copies into the memory the field already has.
    std::vector<int> GetField() const { return field; }
    void SetField(const std::vector<int>& value) { field = value; }

    // Whether the record holds a game in progress: one not over, with its field stored. A record that
    // keeps its field elsewhere says so.
    virtual bool HoldsGameInProgress() const { return !isGameOver && !field.empty(); }

    // Raised whenever the score is set. Not stored.
    Event<> StateUpdate;

    std::string ToJson() const;
    // The same text into `out` (replaced), reusing its memory: a state saved on every step of a game
    // allocates nothing.
    void WriteJson(std::string& out) const;
    // Fills the fields whose keys are present in `text`; false (state untouched, warning naming
    // `key`) when the text is not a JSON object.
    bool FromJson(std::string_view text, std::string_view key);

protected:
    // Each subclass calls its base first, so the base keys come first.
    virtual void WriteFields(JsonTextWriter& writer) const;
    virtual void ReadFields(JsonReader& reader);

private:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("score", self.score);
        visit("topScore", self.topScore);
        visit("field", self.field);
        visit("isGameOver", self.isGameOver);
        visit("themeId", self.themeId);
    }

    int score = 0;
    int topScore = 0;
    std::vector<int> field;
    bool isGameOver = false;
    std::string themeId;
};

}  // namespace quillet
