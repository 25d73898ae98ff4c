// The step back of every puzzle: the stored state at each rest is kept until a move takes it, the
// move's earnings are measured when it comes to rest, and an undo puts the game back into that state
// and takes the earnings back. The record is saved beside the game, so it outlives a restart.
#include "core/bricks/base_game_controller.h"
#include "core/bricks/numbered_brick.h"
#include "core/state/counter_limits.h"
#include "core/state/user_progress.h"
#include "platform/json/json_records.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/prefs/prefs_store.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {

namespace {
int StarsWithPending(const BaseGameController& game) {
    return SaturatingAdd(UserProgress::Current().Stars(), game.PendingStars(), kMaxStars);
}
}  // namespace

void BaseGameController::SaveUndo() const { PlayerPrefs::SetString(UndoKey(GameId()), WriteRecord(undo)); }

void BaseGameController::UndoNewGame() {
    undo = UndoRecord{};
    resumedMove = false;
    turnStart.clear();
    SaveUndo();
}

void BaseGameController::UndoRestored() {
    const std::string key = UndoKey(GameId());
    undo = UndoRecord{};
    if (PlayerPrefs::HasKey(key)) {
        StoredUndo stored = CheckStoredUndo(PlayerPrefs::GetString(key));
        if (!stored.usable) spdlog::warn("{}: no step back, {}", key, stored.reason);
        undo = std::move(stored.record);
    }
    resumedMove = UndoMoveUnderWay();
}

void BaseGameController::UndoAtRest() {
    resumedMove = false;
    if (UndoMoveUnderWay()) {
        const auto& progress = UserProgress::Current();
        undo.coinsEarned = std::max(0, progress.Coins() - undo.coinsBefore);
        undo.starsEarned = std::max(0, StarsWithPending(*this) - undo.starsBefore);
        undo.settled = true;
        SaveUndo();
    }
    turnStart = PlayerPrefs::GetString(GameId());
    turnPieces = UnstoredPieces();
}

void BaseGameController::UndoMoveBegins() {
    // A move under way when the game was left goes on in this run: it keeps the state before it.
    if (resumedMove) {
        resumedMove = false;
        return;
    }
    undo.state = std::move(turnStart);
    undo.pieces = std::move(turnPieces);
    turnStart.clear();
    turnPieces.clear();
    undo.coinsBefore = UserProgress::Current().Coins();
    undo.starsBefore = StarsWithPending(*this);
    undo.coinsEarned = undo.starsEarned = 0;
    undo.settled = !undo.HasStep();
    SaveUndo();
}

void BaseGameController::UndoKeepMove() {
    if (!undo.HasStep()) return;
    undo.state.clear();
    undo.pieces.clear();
    undo.settled = true;
    resumedMove = false;
    SaveUndo();
}

bool BaseGameController::CanUndo() const {
    return undo.HasStep() && undo.settled && !resumedMove && IsAtRest() && AcceptsInput() &&
           !World::Current().scenes().IsLoading();
}

bool BaseGameController::Undo(bool advertWatched) {
    if (!CanUndo() || (!advertWatched && undo.freeUndos <= 0)) return false;
    const std::string state = undo.state;
    const std::vector<int> pieces = undo.pieces;
    auto& progress = UserProgress::Current();
    const auto current = progress.GetGameState<GameState>(GameId());
    // The colour theme is no part of a move: one chosen since stays.
    const std::string theme = current ? current->ThemeId() : std::string();
    if (!RestoreStep(state, pieces)) {
        spdlog::warn("{}: the step back cannot be used and is dropped", UndoKey(GameId()));
        UndoKeepMove();
        return false;
    }
    if (current) {
        current->SetThemeId(theme);
        current->StateUpdate.Emit();
    }
    progress.SaveGameState(GameId());
    if (undo.coinsEarned > 0) progress.AddCoins(-undo.coinsEarned);
    if (undo.starsEarned > 0) progress.AddStars(-undo.starsEarned);
    if (!advertWatched) --undo.freeUndos;
    undo.state.clear();
    undo.pieces.clear();
    undo.coinsEarned = undo.starsEarned = 0;
    SaveUndo();
    turnStart = PlayerPrefs::GetString(GameId());
    turnPieces = pieces;
    spdlog::info("{}: one move undone", GameId());
    return true;
}

void BaseGameController::ClearField() {
    for (int x = 0; x < field.Columns(); ++x)
        for (int y = 0; y < field.Rows(); ++y)
            if (NumberedBrick* brick = field(x, y).Get()) {
                Destroy(&brick->gameObject());
                field(x, y).Reset();
            }
}

}  // namespace quillet
