/*
 * Runs a game in which a piece of numbered bricks is dropped on free cells and then merged. Start
 * lays out the cells, then restores the stored game or begins a new one. Pointer and keyboard are
 * separate ways in, but both end in Drop, which checks the cells, moves the bricks from the piece
 * into `field` and starts the merge sequence. `resolving` is raised there and closes CanPlay to
 * further moves. Field and piece are saved together, and an empty stored piece marks a game saved
 * in the middle of a drop.
 */
#include "games/merged/game_controller_merged.h"

#include "core/hud/play_sfx.h"
#include "core/motion/piece_drag.h"
#include "core/state/stored_field.h"
#include "core/state/user_progress.h"
#include "games/common/cell_position.h"
#include "games/merged/merged_brick.h"
#include "games/merged/merged_rules.h"
#include "games/merged/next_brick_controller.h"
#include "games/merged/restored_merged.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/set_shown.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

#include <algorithm>

namespace quillet {

void GameController_Merged::Awake() {
    RecordInstance();
}

void GameController_Merged::OnDestroy() {
    ForgetInstance();
}

// Before Start has obtained a state the game does not count as over.
bool GameController_Merged::IsGameOver() const { return gameState && gameState->IsGameOver(); }

void GameController_Merged::Play(const Ref<PlaySfx>& sfx) {
    if (sfx) sfx->Play();
}

void GameController_Merged::Start() {
    // Sized before LoadGame, which writes restored bricks into it.
    field.Resize(bricksCount);
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y)
            if (GameObject* cell = Resources::Instantiate(emptyBrickTemplate, fieldTransform.Get())) {
                // The piece keeps its bricks this far apart, so a lifted piece matches the cells.
                emptyCellSize = GetBrickSize() - Vector2{2 * OffsetBetweenNextBricks, 2 * OffsetBetweenNextBricks};
                // Bricks on the field and in the piece take this size too, so the cells are laid
                // out before any brick is made.
                cell->transform().sizeDelta = emptyCellSize;
                // Anchored to the field's lower left corner, from which GetBrickPosition is then
                // applied.
                cell->transform().SetAnchors({0, 0}, {0, 0});
                cell->transform().anchoredPosition = GetBrickPosition(Vector2{static_cast<float>(x), static_cast<float>(y)});
            }

    auto& progress = UserProgress::Current();
    gameState = progress.GetGameState<GameStateMerged>(GameId());
    if (NextBrickController* piece = nextBrickController.Get()) {
        // The piece gets its game and its handlers before LoadGame or StartNewGame fills it with
        // bricks.
        piece->game = this;
        pieceClick = piece->PointerClick.Subscribe(this, [this](NextBrickController& p) { OnNextBrickClick(p); });
        pieceUp = piece->PointerUp.Subscribe(this, [this](NextBrickController& p) { OnNextBrickPointerUp(p); });
    }
    // With nothing stored, a blank state is registered first, so LoadGame and SaveGame have one to
    // work on.
    if (!gameState) {
        gameState = std::make_shared<GameStateMerged>();
        progress.SetGameState(GameId(), gameState);
    }
    BecomeCurrentGame();
    // True also when only the field and score could be kept and a new piece was drawn; false means
    // starting from zero.
    if (LoadGame()) {
        UndoRestored();
    } else {
        StartNewGame(0);
        UndoNewGame();
    }
    UndoAtRest();
}

// Leaves the field as it is, so LoadGame can use it to go on with a restored field and its score.
// The piece is made before the save, which stores it, and before the game-over check, which
// depends on its size.
void GameController_Merged::StartNewGame(int score) {
    gameState->SetScore(score);
    gameState->SetIsGameOver(false);
    ResetGameOver();
    SpawnNextBricks(nullptr);
    SaveGame();
    CheckGameOver();
}

// --- input ---------------------------------------------------------------------------------------

bool GameController_Merged::CanPlay() const { return gameState && !resolving && AcceptsInput(); }

void GameController_Merged::Update() { ReadKeys(); }

bool GameController_Merged::HoldsPiece() const {
    const NextBrickController* piece = nextBrickController.Get();
    return CanPlay() && piece && piece->IsLifted();
}

// Turns the keyboard's action for this frame into a piece move, using the same Turn and Drop steps
// as the rest of the game.
void GameController_Merged::ReadKeys() {
    NextBrickController* piece = nextBrickController.Get();
    // While no move is possible the keys let go, so a hold does not carry over to the next piece.
    if (!CanPlay() || !piece || piece->bricks.empty()) {
        keys.Release();
        return;
    }
    switch (keys.Read(bricksCount, piece->IsLifted())) {
        case PieceKeys::Action::Hold:
            piece->HoldOver(CellCanvasPosition(*this, keys.Cell()));
            return;
        case PieceKeys::Action::Turn:
            // The click sounds only if the piece really turned.
            if (piece->Turn()) OnNextBrickClick(*piece);
            // A piece held by the keys is placed over its cell again after the turn.
            if (keys.IsHeld()) piece->HoldOver(CellCanvasPosition(*this, keys.Cell()));
            return;
        case PieceKeys::Action::Drop:
            // A refused drop keeps the hold, so the player can try another cell.
            if (Drop(keys.Cell())) keys.Release();
            return;
        case PieceKeys::Action::PutBack: piece->PutBack(); return;
        case PieceKeys::Action::None: return;
    }
}

void GameController_Merged::OnNextBrickClick(NextBrickController&) {
    if (!isAnimating) Play(clickSfx);
}

void GameController_Merged::OnNextBrickPointerUp(NextBrickController& piece) {
    // The pointer takes over from the keyboard, whose hold ends here.
    keys.Release();
    if (!CanPlay() || piece.bricks.empty() || !piece.bricks.front()) return;
    const auto& first = piece.bricks.front()->transform();
    // Only the first brick's position is read; Drop works out the other cells from it.
    Drop(BrickPositionToCoords(first.position(), first.pivot));
}

// Walks `index` steps from the first brick in the direction of the current turn. With a step of
// {1, 0} and a first cell {2, 3}, brick 1 lands on {3, 3}.
Vector2Int GameController_Merged::PieceCell(Vector2Int first, int index) const {
    const Vector2Int step = MergedRules::SecondBrickOffset(PieceTurns());
    return {first.x + step.x * index, first.y + step.y * index};
}

// Works in two passes: every cell is checked before any brick moves, so a refused drop returns
// false with field and piece untouched. The caller need not test the cell beforehand.
bool GameController_Merged::Drop(Vector2Int first) {
    NextBrickController* piece = nextBrickController.Get();
    if (!piece || piece->bricks.empty()) return false;
    const int count = static_cast<int>(piece->bricks.size());
    // One cell per brick from the first brick's cell and the piece's turn, never from each brick's
    // own rounded position: two bricks can never share a cell or land diagonally.
    for (int i = 0; i < count; ++i) {
        const Vector2Int cell = PieceCell(first, i);
        if (!IsInside(cell) || field.Get(cell)) return false;
    }
    // Placed after the last refusal and before the first change, so a refused drop does not open
    // an undo step.
    UndoMoveBegins();
    Play(landingSfx);
    // These two lists run in parallel: a missing brick is skipped in both, so an index means the
    // same brick in each.
    std::vector<Ref<MergedBrick>> placed;
    std::vector<Vector2Int> cells;
    for (int i = 0; i < count; ++i) {
        MergedBrick* brick = piece->bricks[static_cast<std::size_t>(i)].Get();
        if (!brick) continue;
        const Vector2Int cell = PieceCell(first, i);
        brick->gameObject().SetParent(fieldTransform.Get());
        // In the piece the bricks were anchored to its centre; on the field they need the corner
        // anchors that the cells use.
        brick->transform().SetAnchors({0, 0}, {0, 0});
        brick->transform().anchoredPosition = GetBrickPosition(static_cast<Vector2>(cell));
        brick->transform().localScale = {1, 1};
        field[cell] = brick;
        placed.emplace_back(brick);
        cells.push_back(cell);
    }
    piece->ResetBricksRotation();
    // Drops the references only, as the objects now hang under the field. While the list is empty,
    // key input, pointer release and Drop all return early, and a save records an empty piece.
    piece->bricks.clear();
    piece->ResetPosition();
    SetShown(nextBrickAnimator, false);
    // Raised before the sequence starts, so CanPlay is already false during its first step.
    resolving = true;
    StartSequence(MergeBricks(std::move(placed), std::move(cells)));
    return true;
}

// --- field and piece -----------------------------------------------------------------------------

bool GameController_Merged::TryGetNumber(Vector2Int cell, int& number) const {
    const NumberedBrick* brick = field.Get(cell);
    if (!brick) return false;
    number = brick->Number();
    return true;
}

int GameController_Merged::PieceCount() const {
    const NextBrickController* piece = nextBrickController.Get();
    return piece ? static_cast<int>(piece->bricks.size()) : 0;
}

// Gives 0 both for an index outside the piece and for a brick that is gone.
int GameController_Merged::PieceNumber(int index) const {
    const NextBrickController* piece = nextBrickController.Get();
    if (!piece || index < 0 || index >= PieceCount()) return 0;
    const MergedBrick* brick = piece->bricks[static_cast<std::size_t>(index)].Get();
    return brick ? brick->Number() : 0;
}

int GameController_Merged::PieceTurns() const {
    const NextBrickController* piece = nextBrickController.Get();
    return piece ? piece->QuarterTurns() : 0;
}

// Puts a brick on the field and records it in `field`. If the template carries no MergedBrick, the
// created object is destroyed again and null is returned, leaving the cell empty.
MergedBrick* GameController_Merged::SpawnBrick(Vector2Int coords, int number) {
    NumberedBrick* created = CreateBrick();
    auto* brick = dynamic_cast<MergedBrick*>(created);
    if (!brick) {
        if (created) Destroy(&created->gameObject());
        return nullptr;
    }
    brick->transform().anchoredPosition = GetBrickPosition(static_cast<Vector2>(coords));
    brick->transform().sizeDelta = emptyCellSize;
    brick->SetNumber(number);
    // Numbers start at 1 and colours at 0.
    brick->SetColorIndex(number - 1);
    field[coords] = brick;
    return brick;
}

bool GameController_Merged::IsCanPlaceBricks(int count) const {
    return MergedRules::IsCanPlaceBricks(
        bricksCount, count, [this](Vector2Int c) { return field.Get(c) == nullptr; }, Adjacent());
}

// Fills the piece with the saved numbers, or with random ones when `saved` is null. It adds to the
// piece's list and does not empty it, so the list must be empty on entry.
void GameController_Merged::SpawnNextBricks(const std::vector<int>* saved) {
    NextBrickController* piece = nextBrickController.Get();
    if (!piece) return;
    piece->ResetPosition();
    const int most = std::clamp(nextBrickMaxCount, 1, MergedRules::MaxPieceBricks);
    // The range excludes its upper end, hence the + 1: with `most` at 2 the draw gives 1 or 2.
    int count = saved ? static_cast<int>(saved->size()) : Random::Deal().Range(1, most + 1);
    count = std::min(count, most);
    // A pair with no room becomes a single brick. Whether a single one still fits is left to
    // CheckGameOver.
    if (count > 1 && !IsCanPlaceBricks(count)) --count;
    if (count <= 0) return;

    for (int i = 0; i < count; ++i) {
        GameObject* object = Resources::Instantiate(brickTemplate, &piece->gameObject());
        auto* brick = object ? object->GetComponent<MergedBrick>() : nullptr;
        if (!brick) {
            if (object) Destroy(object);
            continue;
        }
        int number = 0;
        if (saved) {
            number = (*saved)[static_cast<std::size_t>(i)];
        } else {
            // count ≤ 6, so a number no brick of the piece has is always left.
            const auto taken = [&](int n) {
                return std::any_of(piece->bricks.begin(), piece->bricks.end(),
                                   [n](const Ref<MergedBrick>& b) { return b && b->Number() == n; });
            };
            // Redrawn until it differs from the bricks already made, so a drawn piece has no two
            // equal numbers.
            do number = Random::Deal().Range(1, MergedRules::HighestPieceNumber + 1);
            while (taken(number));
        }
        brick->SetNumber(number);
        brick->SetColorIndex(number - 1);
        auto& rect = object->transform();
        // Anchored at the centre, so the offsets below count from the middle of the piece.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.sizeDelta = emptyCellSize;
        if (count == 1) {
            rect.anchoredPosition = {0, 0};
        } else {
            // Brick 0 goes left and brick 1 right. With a cell size of 100, an offset of 4 and a
            // centred pivot, bricks are 92 wide and sit at -50 and +50, one full cell apart.
            const float side = i % 2 == 0 ? -1.0f : static_cast<float>(i);
            rect.anchoredPosition = {side * (rect.pivot.x * rect.sizeDelta.x + OffsetBetweenNextBricks), 0};
        }
        piece->bricks.emplace_back(brick);
    }
    // A single brick looks the same however it is turned, so this is shown only for two or more.
    SetShown(nextBrickAnimator, piece->bricks.size() > 1);
}

// --- saving --------------------------------------------------------------------------------------

void GameController_Merged::SaveGame() {
    if (!gameState) return;
    const int rows = bricksCount.y;
    // Stored column by column at x * rows + y: with 5 rows, cell {2, 3} is entry 13. Zero stands
    // for an empty cell, so the array is cleared first.
    savedField.assign(static_cast<std::size_t>(bricksCount.x) * static_cast<std::size_t>(rows), 0);
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < rows; ++y)
            if (const NumberedBrick* brick = field.Get({x, y}))
                savedField[static_cast<std::size_t>(x) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(y)] =
                    brick->Number();
    gameState->SetField(savedField);
    std::vector<int> piece;
    // While a drop resolves this list is empty, which LoadGame recognises.
    for (int i = 0; i < PieceCount(); ++i) piece.push_back(PieceNumber(i));
    gameState->SetNextBricks(std::move(piece));
    UserProgress::Current().SaveGameState(GameId());
}

// The stored state is judged as a whole before any brick is made, so a false return leaves the
// field empty for a new game.
bool GameController_Merged::LoadGame() {
    const RestoredMerged restored = CheckRestoredMerged(*gameState, bricksCount, nextBrickMaxCount);
    if (restored.outcome != RestoredMerged::Outcome::Restore) {
        WarnNewGameInstead(GameId(), *gameState, restored.reason);
        return false;
    }
    const int rows = bricksCount.y;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < rows; ++y) {
            const int number =
                restored.field[static_cast<std::size_t>(x) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(y)];
            if (number > 0) SpawnBrick({x, y}, number);
        }
    if (restored.piece.empty()) {
        // Stored while a drop resolved: the field and the score stay, with a new piece.
        StartNewGame(gameState->Score());
        return true;
    }
    // The saved piece still passes through the size limit and the check for room.
    SpawnNextBricks(&restored.piece);
    // Runs after the piece is back, since its brick count decides how much room is needed.
    CheckGameOver();
    return true;
}

void GameController_Merged::CheckGameOver() {
    // An empty piece is treated as one brick, so a field with a free cell is not called over
    // between pieces. A game already over returns here, which keeps the event from being raised
    // twice.
    if (IsGameOver() || IsCanPlaceBricks(std::max(PieceCount(), 1))) return;
    gameState->SetIsGameOver(true);
    // Saved before the event, so its handlers find the ended game already stored.
    UserProgress::Current().SaveGameState(GameId());
    RaiseGameOver();
}

}  // namespace quillet
