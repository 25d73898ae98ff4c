#pragma once
// A headless merged game for tests: a stored game laid out before the game starts, the field read
// back, and the piece moved as a player moves it, with the mouse or the keyboard.
#include "core/state/game_ids.h"
#include "core/state/game_state_merged.h"
#include "games/merged/game_controller_merged.h"
#include "games/merged/merged_brick.h"
#include "games/merged/merged_scene.h"
#include "games/merged/next_brick_controller.h"
#include "games/common/cell_position.h"
#include "tests/games/support/puzzle_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace quillet::merged_test {

using puzzle_test::Cells;
using puzzle_test::Layout;

class MergedFixture : public puzzle_test::PuzzleFixture {
protected:
    static constexpr Vector2Int Size{5, 5};

    static void StoreGame(const Cells& field, std::vector<int> piece, int score = 0) {
        GameStateMerged state;
        state.SetField(Layout(field, Size));
        state.SetNextBricks(std::move(piece));
        state.SetScore(score);
        Store(GameIds::Merged, state);
    }

    GameController_Merged* Build(MergedSceneDef def = {}) {
        BuildMergedGame(canvas, def);
        Frames(1);
        game = GameController_Merged::instance();
        return game;
    }

    Cells Field() const {
        Cells cells;
        for (int x = 0; x < Size.x; ++x)
            for (int y = 0; y < Size.y; ++y)
                if (int number = 0; game->TryGetNumber({x, y}, number)) cells[{x, y}] = number;
        return cells;
    }
    std::vector<int> Piece() const {
        std::vector<int> numbers;
        for (int i = 0; i < game->PieceCount(); ++i) numbers.push_back(game->PieceNumber(i));
        return numbers;
    }
    NextBrickController& PieceObject() const { return *game->nextBrickController.Get(); }
    Vector2 PieceCentre() const { return PieceObject().transform().position(); }
    int Score() const { return game->State()->Score(); }
    // The stored record as the store holds it now.
    std::unique_ptr<GameStateMerged> Stored() const {
        auto state = std::make_unique<GameStateMerged>();
        state->FromJson(PlayerPrefs::GetString(GameIds::Merged), GameIds::Merged);
        return state;
    }
    bool Settled() const { return game->IsGameOver() || (!game->IsResolving() && game->PieceCount() > 0); }
    bool Settle() { return RunUntil([this] { return Settled(); }); }

    // A drag from the piece that lets go once its first brick floats over `first`.
    void DragTo(Vector2Int first) {
        Vector2 finger = PieceCentre();
        Send(InputEvent::Type::Down, finger);
        Frames(1);
        // A few moves, as a finger makes them, then the correction that puts the first brick on the
        // cell once the lift has settled.
        const Vector2 target = CellCanvasPosition(*game, first);
        for (int step = 1; step <= 4; ++step) {
            Send(InputEvent::Type::Move, finger + (target - finger) * (static_cast<float>(step) / 4.0f));
            Frames(1);
        }
        finger = target;
        Frames(8);
        const Vector2 off = target - PieceObject().bricks.front()->transform().position();
        finger += off;
        Send(InputEvent::Type::Move, finger);
        Frames(1);
        Send(InputEvent::Type::Up, finger);
        Frames(1);
    }
    // Through the keyboard: turns, then the arrows to `first` from the middle, and Enter.
    void KeyDrop(Vector2Int first, int turns = 0) {
        for (int i = 0; i < turns; ++i) {
            Key("Space");
            Frames(12);
        }
        Key("Return");
        Vector2Int at = game->KeyCell();
        while (at.x != first.x) {
            Key(at.x < first.x ? "Right" : "Left");
            at = game->KeyCell();
        }
        while (at.y != first.y) {
            Key(at.y < first.y ? "Up" : "Down");
            at = game->KeyCell();
        }
        Key("Return");
    }

    GameController_Merged* game = nullptr;
};

}  // namespace quillet::merged_test
