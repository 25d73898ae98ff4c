// The column backgrounds and the column buttons of the falling games.
#include "core/bricks/brick.h"
#include "core/bricks/numbered_brick.h"
#include "games/falling_loop/falling_game_controller.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

#include <string>

namespace quillet {

// Lays one background per column, taking x from GetBrickPosition so that lanes and bricks line up.
// A field 500 wide gives five lanes of 100; columns 0, 2 and 4 get strength 0.2 and columns 1 and
// 3 get 0.55.
void FallingGameController::SpawnColumns() {
    if (!columnsParent || !fieldTransform) return;
    const Vector2 fieldSize = fieldTransform->transform().size();
    for (int i = 0; i < Columns; ++i) {
        GameObject* column = Resources::Instantiate(columnTemplate, columnsParent.Get());
        if (!column) return;
        column->SetName("Column" + std::to_string(i));
        auto& rect = column->transform();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.anchoredPosition = {GetBrickPosition({static_cast<float>(i), 0}).x, 0.5f * fieldSize.y};
        rect.sizeDelta = {fieldSize.x / static_cast<float>(bricksCount.x), fieldSize.y};
        if (auto* brick = column->GetComponent<Brick>(); brick && brick->sprite)
            brick->sprite->color.a = LaneAlphas[i % 2];
    }
}

// The index is not checked here, so callers pass 0 to Columns - 1. Scenes without buttons leave
// the pictures empty.
void FallingGameController::ShowColumnButton(int column, bool raised) {
    const auto i = static_cast<std::size_t>(column);
    if (ButtoinUpImage[i]) ButtoinUpImage[i]->SetActive(!raised);
    if (ButtoinDownImage[i]) ButtoinDownImage[i]->SetActive(raised);
}

void FallingGameController::ExclusiveMoveUpBlocks(int indexColumn) {
    // A column that moves under a resolving landing or a finished game would corrupt the field, and
    // a brick moved while it still slides to its cell would end its slide in the wrong one.
    if (indexColumn < 0 || indexColumn >= Columns || !gameState) return;
    if (isAnimating || resolving || IsSettling() || IsGameOver() || !TakesInput()) return;
    auto& raised = isUpLine[static_cast<std::size_t>(indexColumn)];
    if (raised)
        MoveDownBlocks(indexColumn);
    else
        MoveUpBlocks(indexColumn);
    // The flag flips only after the move, which was chosen by its old value, and before the save,
    // so that field and flag are stored in step.
    raised = !raised;
    ShowColumnButton(indexColumn, raised);
    SaveGame();
}

// Works from the top down so that each brick finds the cell above just emptied: bricks at rows 0,
// 1 and 2 go to 1, 2 and 3, and a floor brick fills row 0. The falling brick is never moved and
// blocks those stacked right under it. If row 0 stays occupied, no floor is added. The raised flag
// is left to the caller.
void FallingGameController::MoveUpBlocks(int indexColumn) {
    if (indexColumn < 0 || indexColumn >= Columns) return;
    for (int y = bricksCount.y - 2; y >= 0; --y) {
        const Vector2Int cell{indexColumn, y}, above{indexColumn, y + 1};
        NumberedBrick* brick = field.Get(cell);
        if (!brick || cell == currentBrick || field.Get(above)) continue;
        MoveInField(cell, above);
        PlaceOn(*brick, above);
    }
    const Vector2Int bottom{indexColumn, 0};
    if (NumberedBrick* floor = field.Get(bottom)) {
        if (floor->Number() == FallingRuleSet::FloorNumber) floor->transform().localScale = {1, 1};
    } else {
        Spawn(bottom, FallingRuleSet::FloorNumber);
    }
}

// Works from the bottom up: removing the floor frees row 0, then the brick at row 1 drops into it,
// row 2 into row 1, and so on. Each brick drops at most one cell, so wider gaps stay. A bottom
// brick that is not a floor stays, as do those resting on it.
void FallingGameController::MoveDownBlocks(int indexColumn) {
    if (indexColumn < 0 || indexColumn >= Columns) return;
    for (int y = 0; y < bricksCount.y; ++y) {
        const Vector2Int cell{indexColumn, y};
        NumberedBrick* brick = field.Get(cell);
        // The falling brick keeps its cell, since currentBrick would otherwise point to the wrong
        // one.
        if (!brick || cell == currentBrick) continue;
        if (y == 0) {
            if (brick->Number() == FallingRuleSet::FloorNumber) DestroyBrick(cell);
            continue;
        }
        const Vector2Int below{indexColumn, y - 1};
        if (field.Get(below)) continue;
        MoveInField(cell, below);
        PlaceOn(*brick, below);
    }
}

}  // namespace quillet
