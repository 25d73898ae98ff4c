/*
 * Assembles the path-lines game from templates and a common puzzle board. The brick and empty-cell
 * templates are registered by name first, because the controller is handed only those names and
 * creates its pieces from them. BuildLinesGame then makes the board, adds the controller that fits
 * the field's shape, and wires sounds, announced bricks, warning and cursor to it. The root is
 * activated last, when the wiring is complete.
 */
#include "games/lines/lines_scene.h"

#include "core/bricks/brick.h"
#include "core/bricks/numbered_brick.h"
#include "core/bricks/numbered_brick_template.h"
#include "core/hud/play_sfx.h"
#include "core/hud/no_path_warning.h"
#include "core/input/field_cursor.h"
#include "core/state/game_ids.h"
#include "core/themes/set_theme_color.h"
#include "games/common/puzzle_board.h"
#include "games/countdown/count_down_effects.h"
#include "games/lines/game_controller_hexagonal.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"

#include <string>

namespace quillet {

namespace {

// The header row is sized for three bricks and two gaps: 88 * 3 + 12 * 2 = 288 wide.
constexpr float NextBrickSide = 88;
constexpr float NextBrickGap = 12;

GameObject* BuildLinesBrick(GameObject* parent) {
    GameObject* root = BuildNumberedBrick(parent);
    // The shared numbered brick is reused; only its slide time is set for this game.
    if (auto* brick = root->GetComponent<NumberedBrick>()) brick->moveDuration = LinesSlideTime;
    return root;
}

// The Brick component sits on the root, which keeps the full cell, while the visible image is on
// the inset child.
GameObject* BuildEmptyCell(GameObject* parent) {
    GameObject* root = CreateObject(std::string(LinesEmptyCellResource), parent);
    GameObject* face = CreateObject("Face", root);
    // A little inside the cell, so the field's colour shows between the cells.
    face->transform().StretchToParent({6, 6}, {-6, -6});
    BoardImage(face, "brick", Color::White(), true);
    face->AddComponent<SetThemeColor>()->colorType = ColorType::Empty;
    auto* brick = root->AddComponent<Brick>();
    // The image lives on the child, so the brick has to be pointed at it.
    brick->sprite = face->GetComponent<Image>();
    return root;
}

// "NO PATH" on a plate over the middle of the field, shown briefly when a cell cannot be reached.
void BuildNoPathWarning(GameObject* board, Vector2 fieldCentre, GameController& game) {
    GameObject* warning = BoardChild(board, "NoPathWarning", {0, 0}, fieldCentre, {640, 150});
    auto* group = warning->AddComponent<CanvasGroup>();
    // Starts invisible; the "Play" clip below raises the alpha.
    group->alpha = 0;
    // The plate lies over the middle of the field even while invisible, and would otherwise catch
    // clicks meant for the cells beneath.
    group->blocksRaycasts = false;
    BoardImage(warning, "panel", Color{0, 0, 0, 0.6f});
    ui::MakeText(warning, "Text", tr("NO PATH"), 64)->alignment = TextAnchor::MiddleCenter;
    AnimationClip flash;
    flash.length = 1.2f;
    flash.sample = [](GameObject& object, float t) {
        // Fades in over 0.15 s, stays full until 0.9 s and fades out over the last 0.3 s: at t =
        // 1.05 the alpha is 0.5.
        SetObjectAlpha(object, t < 0.15f ? t / 0.15f : (t > 0.9f ? (1.2f - t) / 0.3f : 1.0f));
    };
    warning->AddComponent<Animator>()->AddClip("Play", std::move(flash));
    warning->AddComponent<NoPathWarning>()->gameController = &game;
}

}  // namespace

void RegisterLinesResources() {
    // The numbered brick template is shared, so one that is already registered is left in place.
    if (!Resources::Has(std::string(NumberedBrickResource))) RegisterNumberedBrickTemplate();
    Resources::Register(std::string(LinesBrickResource), BuildLinesBrick);
    Resources::Register(std::string(LinesEmptyCellResource), BuildEmptyCell);
    RegisterCountDownEffects();
}

GameObject* BuildLinesGame(GameObject* parent, const LinesSceneDef& def) {
    // Has to come before the controller can create bricks or cells by these names.
    RegisterLinesResources();
    const std::string_view id = def.hexagonal ? GameIds::LinesHexagonal : GameIds::Lines;
    // Square cells; the hexagonal rows are closer, with half a row more for the raised columns.
    const float rowHeight = def.hexagonal ? 0.87f : 1.0f;
    // The hexagonal 7 × 9 field counts 9.5 rows, so its height is 0.87 * 9.5 = 8.265 cell widths.
    const float rows = static_cast<float>(def.bricksCount.y) + (def.hexagonal ? 0.5f : 0.0f);
    PuzzleBoardDef boardDef;
    boardDef.cells = {static_cast<float>(def.bricksCount.x), rowHeight * rows};
    boardDef.announcesNext = true;
    const PuzzleBoard board = BuildPuzzleBoard(parent, id, boardDef);

    // The variant is chosen only here; the rest is wired through the base class pointer.
    GameController* game = def.hexagonal ? board.root->AddComponent<GameControllerHexagonal>()
                                         : board.root->AddComponent<GameController>();
    game->backdrop = board.backdrop;
    game->bricksCount = def.bricksCount;
    game->coinProbability = def.coinProbability;
    game->brickTemplate = std::string(LinesBrickResource);
    game->emptyBrickTemplate = std::string(LinesEmptyCellResource);
    game->fieldTransform = board.field;
    game->clickSfx = BoardSound(board.root, "ClickSfx", "sound_puzzle_click", 0.95f, 1.05f);
    game->landingSfx = BoardSound(board.root, "LandingSfx", "sound_puzzle_landing", 0.95f, 1.05f);
    game->mergingSfx = BoardSound(board.root, "MergingSfx", "sound_puzzle_merging", 0.9f, 1.1f);

    // The announced bricks: a row in the header that takes no clicks.
    GameObject* next = BoardChild(board.next, "NextBricks", {0.5f, 0.5f}, {0, 0},
                                  {NextBrickSide * 3 + NextBrickGap * 2, NextBrickSide});
    // Keeps the announced bricks from being clicked as if they stood on the field.
    next->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* layout = next->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = NextBrickGap;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The layout sets the size of the bricks as well as their places, so they fit the row.
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    game->nextBricksParent = next;

    BuildNoPathWarning(board.board, board.layout.field.Center(), *game);

    auto* cursor = board.root->AddComponent<FieldCursor>();
    cursor->game = game;
    // The callback holds a Ref and tests it, so a choice made after the controller is gone does
    // nothing.
    cursor->onChoose = [ref = Ref<GameController>(game)](Vector2Int cell) {
        if (ref) ref->OnCellChosen(cell);
    };

    // Comes after the wiring, so the controller does not become active with its fields half set.
    board.root->SetActive(true);
    return board.root;
}

}  // namespace quillet
