#include "core/hud/restart_button.h"

#include "core/state/user_progress.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"

namespace quillet {

void RestartButton::Start() {
    if (auto* button = GetComponent<Button>())
        click = button->onClick.Subscribe(this, [this] { OnClick_RestartButton(); });
}

void RestartButton::OnClick_RestartButton() {
    auto& progress = UserProgress::Current();
    const std::string gameId = progress.CurrentGameId();
    // A game without a stored state has nothing to mark: it starts afresh on reload anyway.
    if (auto state = progress.GetGameState<GameState>(gameId)) {
        state->SetIsGameOver(true);
        progress.SaveGameState(gameId);
    }
    progress.Save();
    auto& scenes = World::Current().scenes();
    scenes.LoadAsync(scenes.activeSceneName());
}

}  // namespace quillet
