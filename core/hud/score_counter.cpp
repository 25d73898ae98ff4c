/*
 * Two subscriptions are chained: a progress update makes Refresh look the state up again, and that
 * state's own update rewrites the text through the virtual Value, which a subclass may override.
 */
#include "core/hud/score_counter.h"

#include "core/contract/hosted_game.h"
#include "core/state/user_progress.h"
#include "core/util/utility.h"
#include "platform/ui/text.h"

namespace quillet {

std::string ScoreCounter::Value() const {
    return currentGameState ? Utility::ChangeThousandsSeparator(currentGameState->Score()) : std::string();
}

void ScoreCounter::Start() {
    label = GetComponent<Text>();
    Refresh();
    progressUpdate = UserProgress::Current().ProgressUpdate.Subscribe(this, [this] { Refresh(); });
}

void ScoreCounter::Refresh() {
    auto& progress = UserProgress::Current();
    auto state = progress.GetGameState<GameState>(HostedGame::GameIdOf(gameObject()));
    // Dropped before the assignment below, which may release the last hold on the old state and
    // its event.
    stateUpdate.Disconnect();
    currentGameState = std::move(state);
    if (!currentGameState) return;
    WriteValue();
    stateUpdate = currentGameState->StateUpdate.Subscribe(this, [this] { WriteValue(); });
}

void ScoreCounter::WriteValue() {
    if (label) label->text = Value();
}

}  // namespace quillet
