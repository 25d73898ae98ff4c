/*
 * Assembles the game from the shared puzzle board: the resources are registered first, then the
 * controller gets its settings, field rectangle and sounds, and the keyboard cursor is wired to
 * it. The root is activated as the last step, so nothing may be configured after that.
 */
#include "games/get11/get11_scene.h"

#include "core/bricks/numbered_brick.h"
#include "core/bricks/numbered_brick_template.h"
#include "core/hud/play_sfx.h"
#include "core/input/field_cursor.h"
#include "core/state/game_ids.h"
#include "games/common/puzzle_board.h"
#include "games/countdown/count_down_effects.h"
#include "games/get11/game_controller_get11.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

#include <string>

namespace quillet {

namespace {

GameObject* BuildGet11Brick(GameObject* parent) {
    GameObject* root = BuildNumberedBrick(parent);
    // Only bricks built through this resource get the get-11 slide time; the shared numbered-brick
    // builder keeps its own for other games.
    if (auto* brick = root->GetComponent<NumberedBrick>()) brick->moveDuration = Get11SlideTime;
    return root;
}

}  // namespace

void RegisterGet11Resources() {
    // A template already registered under the shared name is kept.
    if (!Resources::Has(std::string(NumberedBrickResource))) RegisterNumberedBrickTemplate();
    Resources::Register(std::string(Get11BrickResource), BuildGet11Brick);
    RegisterCountDownEffects();
}

GameObject* BuildGet11Game(GameObject* parent, const Get11SceneDef& def) {
    RegisterGet11Resources();
    PuzzleBoardDef boardDef;
    boardDef.cells = {static_cast<float>(def.bricksCount.x), static_cast<float>(def.bricksCount.y)};
    const PuzzleBoard board = BuildPuzzleBoard(parent, GameIds::Get11, boardDef);

    auto* game = board.root->AddComponent<GameController_Get11>();
    game->backdrop = board.backdrop;
    game->bricksCount = def.bricksCount;
    game->coinProbability = def.coinProbability;
    // The brick is passed by name, which must be the one registered in RegisterGet11Resources.
    game->brickTemplate = std::string(Get11BrickResource);
    game->fieldTransform = board.field;
    game->mergingSfx = BoardSound(board.root, "MergingSfx", "sound_puzzle_merging", 0.9f, 1.1f);
    game->landingSfx = BoardSound(board.root, "LandingSfx", "sound_puzzle_landing", 0.95f, 1.05f);

    auto* cursor = board.root->AddComponent<FieldCursor>();
    cursor->game = game;
    // The callback holds a Ref and tests it, so a cell chosen after the controller is gone does
    // nothing.
    cursor->onChoose = [ref = Ref<GameController_Get11>(game)](Vector2Int cell) {
        if (ref) ref->OnCellChosen(cell);
    };

    board.root->SetActive(true);
    return board.root;
}

}  // namespace quillet
