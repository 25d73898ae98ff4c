/*
 * Runs the block-placing game from a stored or freshly dealt start through each drop. A release
 * goes from the slot's PointerUp through DropAnchor to TryPlace, which either refuses with nothing
 * changed or moves the bricks to the field, clears lines, refills used-up slots, saves and tests
 * for the end. `figures` and `figureRotations` run parallel to `figureControllers`, and a slot's
 * bricks keep the order of its shape's offsets; drawing, dropping, fitting and saving all rely on
 * that match.
 */
#include "games/blocks1010/game_controller_1010.h"

#include "core/bricks/coin_reward.h"
#include "core/bricks/numbered_brick.h"
#include "core/hud/play_sfx.h"
#include "core/motion/move_helper.h"
#include "core/state/stored_field.h"
#include "core/state/user_progress.h"
#include "games/blocks1010/blocks_keyboard.h"
#include "games/blocks1010/blocks_rules.h"
#include "games/blocks1010/figure_controller.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/restored_1010.h"
#include "games/common/field_numbers.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"

namespace quillet {

void GameController1010::Start() {
    field.Resize(bricksCount);
    SpawnBackgrounds();

    auto& progress = UserProgress::Current();
    gameState = progress.GetGameState<GameState1010>(GameId());
    if (!gameState) {
        gameState = std::make_shared<GameState1010>();
        // A state made here is handed to UserProgress because later saves pass only the game's id.
        progress.SetGameState(GameId(), gameState);
    }
    BecomeCurrentGame();

    for (const auto& slot : figureControllers)
        if (slot) slotDrops.push_back(slot->PointerUp.Subscribe(this, [this](FigureController& s) { FigureOnPointerUp(s); }));

    if (LoadGame()) {
        UndoRestored();
    } else {
        // The state may be a stored one that LoadGame refused, so its old score and game-over flag
        // are cleared before the new deal. SaveGame comes after both the figures and the starting
        // bricks, so that the saved state holds the whole deal.
        gameState->SetScore(0);
        gameState->SetIsGameOver(false);
        ResetGameOver();
        SpawnNewFigures();
        SpawnStartingBricks();
        SaveGame();
        UndoNewGame();
    }
    UndoAtRest();
    // A stored game in which nothing fits any more ends at once, once the scene is listening.
    const Ref<GameController1010> self(this);
    // The callback runs later and holds a Ref, tested first because the controller may be gone by
    // then.
    MoveHelper::DelayedCall(*this, 0, [self] {
        if (self) self->CheckGameOver();
    });
}

bool GameController1010::IsGameOver() const { return gameState && gameState->IsGameOver(); }

bool GameController1010::CanPlay() const { return gameState && AcceptsInput() && !World::Current().scenes().IsLoading(); }

// While play is not possible nothing counts as held, even if a slot still has its flag set.
bool GameController1010::HoldsPiece() const {
    if (!CanPlay()) return false;
    for (const auto& slot : figureControllers)
        if (slot && slot->IsHeld()) return true;
    const auto* keyboard = GetComponent<BlocksKeyboard>();
    return keyboard && keyboard->PickedSlot() >= 0;
}

int GameController1010::ColorAt(Vector2Int cell) const {
    const NumberedBrick* brick = field.Get(cell);
    return brick ? brick->ColorIndex() : -1;
}

// The −1 for a slot out of range is the same value as for a used slot. Figures1010::Offsets
// answers it with an empty span, which callers take as nothing to place.
int GameController1010::FigureAt(int slot) const {
    return slot >= 0 && slot < static_cast<int>(figures.size()) ? figures[static_cast<std::size_t>(slot)] : -1;
}

int GameController1010::QuarterTurnsAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(figureRotations.size())) return 0;
    return Figures1010::QuarterTurns(figureRotations[static_cast<std::size_t>(slot)]);
}

void GameController1010::Play(const Ref<PlaySfx>& sfx) {
    if (sfx) sfx->Play();
}

void GameController1010::ShowAsColor(NumberedBrick& brick, int color) {
    brick.SetNumber(color + 1);
    brick.SetColorIndex(color);
}

// --- building ---

void GameController1010::SpawnBackgrounds() {
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            GameObject* object = Resources::Instantiate(emptyBrickTemplate, fieldTransform.Get());
            if (!object) continue;
            auto& rect = object->transform();
            rect.SetAnchors({0, 0}, {0, 0});
            rect.sizeDelta = GetBrickSize();
            rect.anchoredPosition = GetBrickPosition(Vector2{static_cast<float>(x), static_cast<float>(y)});
        }
}

NumberedBrick* GameController1010::Spawn(Vector2Int coords, int color) {
    NumberedBrick* brick = CreateBrick();
    if (!brick) return nullptr;
    ShowAsColor(*brick, color);
    brick->transform().anchoredPosition = GetBrickPosition(static_cast<Vector2>(coords));
    field[coords] = brick;
    return brick;
}

// Draws cells without repeats: each chosen cell leaves the list, so no starting brick lands on
// another. A field with fewer cells than StartingBricks is simply filled until the list runs out.
void GameController1010::SpawnStartingBricks() {
    std::vector<Vector2Int> cells;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) cells.push_back({x, y});
    for (int i = 0; i < BlocksRules::StartingBricks && !cells.empty(); ++i) {
        const int index = Random::Deal().Range(0, static_cast<int>(cells.size()));
        Spawn(cells[static_cast<std::size_t>(index)], Random::Deal().Range(0, maxColorIndex));
        cells.erase(cells.begin() + index);
    }
}

// Expects slots whose brick lists are already empty, since SpawnFigure appends to them. TryPlace
// gets here only once every slot is used and its list cleared.
void GameController1010::SpawnNewFigures() {
    figures.assign(figureControllers.size(), -1);
    figureRotations.assign(figureControllers.size(), 0);
    for (std::size_t i = 0; i < figureControllers.size(); ++i) {
        const int shape = Random::Deal().Range(0, Figures1010::Count);
        const int turns = Random::Deal().Range(0, 4);
        const int color = Random::Deal().Range(0, maxColorIndex);
        SpawnFigure(static_cast<int>(i), shape, 90.0f * static_cast<float>(turns), color);
        figures[i] = shape;
        figureRotations[i] = 90.0f * static_cast<float>(turns);
    }
}

void GameController1010::SpawnFigure(int slotIndex, int shapeIndex, float rotation, int color) {
    FigureController* slot = figureControllers[static_cast<std::size_t>(slotIndex)].Get();
    if (!slot || shapeIndex < 0 || shapeIndex >= Figures1010::Count) return;
    // The slot is built unturned and gets its rotation after the loop, because Rotate gives the
    // opposite turn only to bricks already in the list. Turning first would leave the new bricks
    // tilted with the slot.
    slot->Rotate(0);
    const auto& shape = Figures1010::Figures[static_cast<std::size_t>(shapeIndex)];
    // A slot is four bricks wide and high.
    const Vector2 brickSize = slot->transform().size() / 4.0f;
    for (int i = 0; i < shape.rows; ++i)
        for (int j = 0; j < shape.columns; ++j) {
            // Rows count from the bottom while the table lists the top row first: in a shape of
            // two rows, i = 0 reads lines[1]. This walk gives the bricks the same order as the
            // offsets.
            if (shape.lines[static_cast<std::size_t>(shape.rows - 1 - i)][j] != '1') continue;
            GameObject* object = Resources::Instantiate(brickTemplate, &slot->gameObject());
            auto* brick = object ? object->GetComponent<NumberedBrick>() : nullptr;
            if (!brick) continue;
            auto& rect = object->transform();
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect.sizeDelta = brickSize;
            const Vector2 at = Figures1010::SlotPosition(shape, i, j, rect.pivot);
            // SlotPosition answers in brick sizes, so in a slot 200 wide, with bricks of 50, an x
            // of 1.5 becomes 75.
            rect.anchoredPosition = {at.x * brickSize.x, at.y * brickSize.y};
            ShowAsColor(*brick, color);
            slot->bricks.emplace_back(brick);
        }
    slot->Rotate(rotation);
}

// --- dropping ---

Vector2Int GameController1010::DropAnchor(const FigureController& slot) const {
    const int index = [&] {
        for (std::size_t i = 0; i < figureControllers.size(); ++i)
            if (figureControllers[i].Get() == &slot) return static_cast<int>(i);
        return -1;
    }();
    const auto offsets = Figures1010::Offsets(FigureAt(index), QuarterTurnsAt(index));
    const NumberedBrick* first = slot.bricks.empty() ? nullptr : slot.bricks.front().Get();
    if (offsets.empty() || !first) return {-1, -1};
    const Vector2Int cell = BrickPositionToCoords(first->transform().position(), first->transform().pivot);
    // The first brick need not sit in the figure's lower-left corner. With a first offset of (1,
    // 0) and that brick over cell (4, 2), the anchor is (3, 2).
    return cell - offsets.front();
}

void GameController1010::FigureOnPointerUp(FigureController& slot) {
    for (std::size_t i = 0; i < figureControllers.size(); ++i)
        if (figureControllers[i].Get() == &slot) TryPlace(static_cast<int>(i), DropAnchor(slot));
}

bool GameController1010::TryPlace(int slotIndex, Vector2Int anchor) {
    if (!CanPlay() || slotIndex < 0 || slotIndex >= SlotCount()) return false;
    FigureController* slot = figureControllers[static_cast<std::size_t>(slotIndex)].Get();
    const auto offsets = Figures1010::Offsets(FigureAt(slotIndex), QuarterTurnsAt(slotIndex));
    // bricks[k] is paired with offsets[k] below, so a slot with too few or too many bricks is
    // refused as a whole.
    if (!slot || offsets.empty() || offsets.size() != slot->bricks.size()) return false;
    if (!BlocksRules::Fits(bricksCount, anchor, offsets, [this](Vector2Int c) { return IsOccupied(c); })) return false;
    // Comes after the last refusal and before the first change, so a drop that does not fit opens
    // no undo step.
    UndoMoveBegins();

    // Read before ResetPosition below, so the coin is given where the figure was dropped and not
    // at the slot's home.
    const Vector2 slotPosition = slot->transform().position();
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        NumberedBrick* brick = slot->bricks[k].Get();
        if (!brick) continue;
        const Vector2Int cell = anchor + offsets[k];
        auto& rect = brick->transform();
        // In the slot the brick carried a turn opposite to the slot's; on the field, which has no
        // such turn to cancel, it would stand tilted.
        rect.localRotation = 0;
        brick->gameObject().SetParent(fieldTransform.Get());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.localScale = {1, 1};
        rect.sizeDelta = GetBrickSize();
        rect.anchoredPosition = GetBrickPosition(static_cast<Vector2>(cell));
        field[cell] = brick;
        gameState->AddScore(1);
    }
    GiveCoinByChance(*this, coinProbability, slotPosition);
    Play(landingSfx);
    figures[static_cast<std::size_t>(slotIndex)] = -1;
    // The field owns the bricks from here on. The list must be empty before SpawnNewFigures
    // appends to it and before SaveGame reads the slot's colour from its first brick.
    slot->bricks.clear();
    slot->ResetPosition();
    // Lines go before the game-over test, so the cells they free count as room for the remaining
    // figures. A figure of four bricks that completes one row of ten scores 4 + 10 = 14.
    CheckLines();

    bool allUsed = true;
    for (const int figure : figures) allUsed = allUsed && figure < 0;
    if (allUsed) SpawnNewFigures();
    SaveGame();
    CheckGameOver();
    UndoAtRest();
    return true;
}

void GameController1010::CheckLines() {
    // The full list is gathered before any cell is emptied. Clearing a row while still searching
    // would break a full column that crosses it.
    BlocksRules::FullLines(bricksCount, [this](Vector2Int c) { return IsOccupied(c); }, clearedCells);
    if (clearedCells.empty()) return;
    Play(mergingSfx);
    for (const Vector2Int cell : clearedCells) {
        if (NumberedBrick* brick = field.Get(cell)) {
            brick->DoMergingAnimation([ref = Ref<NumberedBrick>(brick)] {
                if (ref) Destroy(&ref->gameObject());
            });
        }
        // The cell is free at once, while the brick's object lives on until its merging animation
        // ends and is destroyed there.
        field[cell].Reset();
        gameState->AddScore(1);
    }
}

// Answers true without raising the event again when the game is already over. Used slots are
// skipped, so with every slot used the game would end here; that is why TryPlace and LoadGame
// refill the slots first.
bool GameController1010::CheckGameOver() {
    if (!gameState || gameState->IsGameOver()) return true;
    Vector2Int anchor;
    for (int i = 0; i < SlotCount(); ++i) {
        const auto offsets = Figures1010::Offsets(FigureAt(i), QuarterTurnsAt(i));
        if (offsets.empty()) continue;
        if (BlocksRules::FindFit(bricksCount, offsets, [this](Vector2Int c) { return IsOccupied(c); }, anchor)) return false;
    }
    gameState->SetIsGameOver(true);
    // TryPlace has already saved, but before the flag was set, so the finished state needs a save
    // of its own.
    UserProgress::Current().SaveGameState(GameId());
    RaiseGameOver();
    return true;
}

// --- saving ---

void GameController1010::SaveGame() {
    if (!gameState) return;
    // Each brick carries colour + 1 as its number, the stored value.
    WriteFieldNumbers(*this, savedField);
    gameState->SetField(savedField);
    gameState->SetFigures(figures);
    gameState->SetFigureRotations(figureRotations);
    std::vector<int> indexes;
    for (const auto& slot : figureControllers) {
        const NumberedBrick* first = slot && !slot->bricks.empty() ? slot->bricks.front().Get() : nullptr;
        // Stores the colour + 1 of the slot's first brick, which stands for the whole figure as
        // its bricks share one colour; a used slot stores 0.
        indexes.push_back(first ? first->Number() : 0);
    }
    gameState->SetFigureIndexes(std::move(indexes));
    UserProgress::Current().SaveGameState(GameId());
}

// Places bricks without removing old ones, so the field and the slots must be empty on entry;
// RestoreStep clears them first. A refused state returns before anything is placed, which leaves
// Start free to deal a new game. The score is not touched, as it stays in `gameState`.
bool GameController1010::LoadGame() {
    const Restored1010 restored = CheckRestored1010(*gameState, bricksCount, SlotCount(), maxColorIndex);
    if (!restored.usable) {
        WarnNewGameInstead(GameId(), *gameState, restored.reason);
        return false;
    }
    const int rows = bricksCount.y;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < rows; ++y) {
            // Cells are stored column by column: with 10 rows, cell (2, 3) is entry 2 × 10 + 3 =
            // 23. A stored 4 there is a brick of colour 3.
            const int stored =
                restored.field[static_cast<std::size_t>(x) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(y)];
            if (stored > 0) Spawn({x, y}, stored - 1);
        }
    figures = restored.figures;
    figureRotations.clear();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        figureRotations.push_back(90.0f * static_cast<float>(restored.quarterTurns[i]));
        if (figures[i] >= 0) SpawnFigure(static_cast<int>(i), figures[i], figureRotations[i], restored.colors[i]);
    }
    // Every slot used: the figures that would have come next.
    bool allUsed = true;
    for (const int figure : figures) allUsed = allUsed && figure < 0;
    if (allUsed) {
        SpawnNewFigures();
        // Saved at once, so that loading again offers these same figures instead of another draw.
        SaveGame();
    }
    return true;
}

}  // namespace quillet
