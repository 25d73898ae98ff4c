#pragma once
// A text that shows a game's score and follows it: it holds the state of the game it belongs to (the
// hosted game among its parents, else the game played last; looked up again on every progress update)
// and rewrites itself on every score change. Before that game has a state it shows nothing.
#include "core/state/game_state.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

#include <memory>
#include <string>

namespace quillet {

class Text;

class ScoreCounter : public Component {
public:
    Ref<Text> label;  // the text of its own object, found when it starts
    std::shared_ptr<GameState> currentGameState;

    // What the text shows for the held state: its score with group separators ("1,304"), as the
    // play screen and the game-over panel show it.
    virtual std::string Value() const;

protected:
    void Start() override;

private:
    void Refresh();
    void WriteValue();

    Connection progressUpdate;
    Connection stateUpdate;
};

}  // namespace quillet
