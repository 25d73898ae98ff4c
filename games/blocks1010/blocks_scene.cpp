/*
 * Registers the block and cell templates and assembles the playable scene around a shared puzzle
 * board. The controller gets the templates by name and the field by reference; the slots are then
 * built under the field and added to the controller's list, and the keyboard is attached last.
 * Sizes follow from the cell side that the board layout works out, so a different field size
 * rescales the slots as well.
 */
#include "games/blocks1010/blocks_scene.h"

#include "core/bricks/numbered_brick.h"
#include "core/bricks/numbered_brick_template.h"
#include "core/hud/play_sfx.h"
#include "core/motion/piece_drag.h"
#include "core/state/game_ids.h"
#include "core/themes/set_theme_color.h"
#include "games/blocks1010/block_brick.h"
#include "games/blocks1010/block_marks.h"
#include "games/blocks1010/blocks_keyboard.h"
#include "games/blocks1010/figure_controller.h"
#include "games/blocks1010/game_controller_1010.h"
#include "games/common/puzzle_board.h"
#include "games/countdown/count_down_effects.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>

namespace quillet {

namespace {

// Handed to the board layout before it is built, and so has a say in the cell side that the slots
// are sized from.
constexpr float TrayHeight = 400;  // the figures' room under the field
constexpr float SlotRestScale = 0.55f;
constexpr float LiftAboveFinger = 220;

// The mark of the block's colour over the middle third of its face, at any size of the block.
NumberedBrick* AddBlockBrick(GameObject& root) {
    auto* brick = root.AddComponent<BlockBrick>();
    GameObject* object = CreateObject("Mark", &root);
    object->transform().StretchToParent();
    // Anchors are fractions of the parent, so the mark keeps to the middle third without being
    // resized when the block is.
    object->transform().SetAnchors({1.0f / 3, 1.0f / 3}, {2.0f / 3, 2.0f / 3});
    auto* mark = object->AddComponent<Image>();
    // A first picture for a new block; UpdateColors replaces it with the one for the block's
    // colour.
    mark->sprite = BlockMarkSprite(0);
    // The mark is decoration and must not take presses meant for what lies beneath it.
    mark->raycastTarget = false;
    mark->preserveAspect = true;
    brick->mark = mark;
    return brick;
}

// A coloured block: the shared brick without its number, with the mark of its colour.
GameObject* BuildBlock(GameObject* parent) {
    // Passing AddBlockBrick makes the shared builder attach a BlockBrick, so its UpdateColors
    // override runs for these blocks.
    GameObject* root = BuildNumberedBrick(parent, AddBlockBrick);
    if (auto* brick = root->GetComponent<NumberedBrick>()) {
        // The label is switched off and the reference then cleared, so code that goes through the
        // brick's label finds none.
        if (Text* label = brick->label.Get()) label->gameObject().SetActive(false);
        brick->label.Reset();
    }
    return root;
}

GameObject* BuildCell(GameObject* parent) {
    GameObject* root = CreateObject(std::string(BlocksCellResource), parent);
    GameObject* face = CreateObject("Face", root);
    // The face is inset by five units on each side, so cells laid edge to edge show a gap of ten
    // between their faces.
    face->transform().StretchToParent({5, 5}, {-5, -5});
    BoardImage(face, "brick", Color::White());
    face->AddComponent<SetThemeColor>()->colorType = ColorType::Empty;
    return root;
}

}  // namespace

void RegisterBlocksResources() {
    // The shared brick may already be registered, and that registration is then kept.
    if (!Resources::Has(std::string(NumberedBrickResource))) RegisterNumberedBrickTemplate();
    RegisterBlockMarks();
    Resources::Register(std::string(BlocksBrickResource), BuildBlock);
    Resources::Register(std::string(BlocksCellResource), BuildCell);
    RegisterCountDownEffects();
}

GameObject* BuildBlocksGame(GameObject* parent, const BlocksSceneDef& def) {
    // Comes first, so the names given to the controller below are registered before anything is
    // built from them.
    RegisterBlocksResources();
    PuzzleBoardDef boardDef;
    boardDef.cells = {static_cast<float>(def.bricksCount.x), static_cast<float>(def.bricksCount.y)};
    boardDef.trayHeight = TrayHeight;
    const PuzzleBoard board = BuildPuzzleBoard(parent, GameIds::Blocks1010, boardDef);
    const float cell = board.layout.cellSide;

    auto* game = board.root->AddComponent<GameController1010>();
    game->backdrop = board.backdrop;
    game->bricksCount = def.bricksCount;
    game->coinProbability = def.coinProbability;
    game->maxColorIndex = def.colors;
    game->brickTemplate = std::string(BlocksBrickResource);
    game->emptyBrickTemplate = std::string(BlocksCellResource);
    game->fieldTransform = board.field;
    game->landingSfx = BoardSound(board.root, "LandingSfx", "sound_puzzle_landing", 0.95f, 1.05f);
    game->mergingSfx = BoardSound(board.root, "MergingSfx", "sound_puzzle_merging", 0.9f, 1.1f);

    // Slots are four field cells across, so a lifted figure matches the field; at rest they are smaller.
    GameObject* row = BoardChild(board.board, "Slots", {0, 0}, {PuzzleBoardSize.x / 2, board.trayCentreY},
                                 {PuzzleBoardSize.x, 4 * cell});
    for (int i = 0; i < def.slots; ++i) {
        // Centres the slots in equal shares of the width, measured from the middle of the row.
        // With three slots the shares centre at 1/6, 1/2 and 5/6, which gives offsets of -1/3, 0
        // and 1/3 of the width.
        const float x = PuzzleBoardSize.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(def.slots) - PuzzleBoardSize.x / 2;
        GameObject* slot = BoardChild(row, ("Slot" + std::to_string(i)).c_str(), {0.5f, 0.5f}, {x, 0}, {4 * cell, 4 * cell});
        // At rest a slot looks 4 × 0.55 = 2.2 field cells across; at a scale of one its bricks are
        // the size of the field's.
        slot->transform().localScale = {SlotRestScale, SlotRestScale};
        // Clear, but it takes the presses anywhere over the slot.
        BoardImage(slot, "", Color::White().WithAlpha(0), true);
        // Holds the dragged figure above the finger, where the player can still see it.
        slot->AddComponent<PieceDrag>()->verticalOffset = LiftAboveFinger;
        auto* figure = slot->AddComponent<FigureController>();
        figure->game = game;
        // The position in this list is the slot number that the bot and the move hint use to look
        // up a figure, so slots must be added in order.
        game->figureControllers.emplace_back(figure);
    }

    board.root->AddComponent<BlocksKeyboard>()->game = game;
    // Switched on last, when the controller, the slots and the keyboard have the references they
    // need.
    board.root->SetActive(true);
    return board.root;
}

}  // namespace quillet
