/*
 * Runs the game from building the cells to finding that the piece fits nowhere. Start restores or
 * begins a game; after that, pointer releases and key drops meet in Drop, which merges the piece
 * into a cell and calls CheckLines. Without a full line the next piece is spawned and saved at
 * once. With one, the colours are cleared and scored, the next piece is chosen and saved, and the
 * DrawLines sequence offers it after the effects, with `clearing` blocking input until then. A
 * cell's MergeColor event goes to OnColorMerge, which clears a colour across the field.
 */
#include "games/rings/game_controller_rings.h"

#include "core/bricks/coin_reward.h"
#include "core/hud/play_sfx.h"
#include "core/motion/piece_drag.h"
#include "core/search/probabilities.h"
#include "core/state/stored_field.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "games/common/cell_position.h"
#include "games/rings/next_ring_controller.h"
#include "games/rings/restored_rings.h"
#include "games/rings/rings_controller.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace quillet {

void GameController_Rings::Awake() {
    RecordInstance();
}

void GameController_Rings::OnDestroy() {
    ForgetInstance();
}

bool GameController_Rings::IsGameOver() const { return gameState && gameState->IsGameOver(); }

void GameController_Rings::Play(const Ref<PlaySfx>& sfx) {
    if (sfx) sfx->Play();
}

void GameController_Rings::Start() {
    // The field is square: its lines include both diagonals.
    bricksCount.y = bricksCount.x;
    rings.Resize(bricksCount);
    field.Resize(bricksCount);
    const Vector2 cellSize = GetBrickSize();
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            const Vector2 position = GetBrickPosition(Vector2{static_cast<float>(x), static_cast<float>(y)});
            if (GameObject* background = Resources::Instantiate(emptyBrickTemplate, fieldTransform.Get())) {
                background->transform().SetAnchors({0, 0}, {0, 0});
                background->transform().anchoredPosition = position;
            }
            GameObject* object = Resources::Instantiate(brickTemplate, fieldTransform.Get());
            auto* cell = object ? object->GetComponent<RingsController>() : nullptr;
            // Without the component the grid entry stays empty, which is why the loops over the
            // field test the cell they get.
            if (!cell) continue;
            auto& rect = object->transform();
            rect.SetAnchors({0, 0}, {0, 0});
            rect.anchoredPosition = position;
            rect.sizeDelta = cellSize;
            rings(x, y) = cell;
            // The handler keeps a Ref and tests it, so an event for a cell that is gone does
            // nothing.
            cellConnections.push_back(cell->MergeColor.Subscribe(
                this, [this, ref = Ref<RingsController>(cell)](int color) {
                    if (ref) OnColorMerge(*ref, color);
                }));
        }

    auto& progress = UserProgress::Current();
    gameState = progress.GetGameState<GameStateRings>(GameId());
    // LoadGame and StartNewGame use gameState without a test, so one has to exist from here on. It
    // is registered under the same id that SaveGame passes.
    if (!gameState) {
        gameState = std::make_shared<GameStateRings>();
        progress.SetGameState(GameId(), gameState);
    }
    BecomeCurrentGame();
    if (LoadGame()) {
        UndoRestored();
    } else {
        StartNewGame(0);
        UndoNewGame();
    }
    UndoAtRest();
}

// Leaves the cells as they are: Start calls this on a field just built, while LoadGame calls it on
// a field just filled and passes the stored score.
void GameController_Rings::StartNewGame(int score) {
    gameState->SetScore(score);
    gameState->SetIsGameOver(false);
    ResetGameOver();
    // Needs the score set above, and has to run before the spawn, which draws from the colours it
    // lists.
    UpdateColorsInPlay();
    SpawnNextRing(std::nullopt);
    // If the piece could not be created, empty slots are saved and checked in its place.
    const RingsRules::Slots piece = nextRing ? nextRing->State() : RingsRules::EmptySlots;
    SaveGame(piece);
    CheckGameOver(piece);
}

// --- input ---------------------------------------------------------------------------------------

bool GameController_Rings::CanPlay() const { return gameState && !clearing && AcceptsInput(); }

void GameController_Rings::Update() { ReadKeys(); }

bool GameController_Rings::HoldsPiece() const {
    const NextRingController* piece = nextRing.Get();
    return CanPlay() && piece && piece->IsLifted();
}

void GameController_Rings::ReadKeys() {
    // Lets go of a key hold as soon as play stops, so it does not carry over into a line clearing.
    if (!CanPlay() || !nextRing) {
        keys.Release();
        return;
    }
    switch (keys.Read(bricksCount, nextRing->IsLifted())) {
        case PieceKeys::Action::Hold:
            if (!keys.IsHeld()) return;
            if (auto* piece = nextRing.Get()) {
                HighlightField(true);
                piece->HoldOver(CellCanvasPosition(*this, keys.Cell()));
            }
            return;
        case PieceKeys::Action::Drop:
            // A refused drop keeps the hold, so the player can move on to another cell.
            if (Drop(keys.Cell())) keys.Release();
            return;
        case PieceKeys::Action::PutBack:
            HighlightField(false);
            if (auto* piece = nextRing.Get()) piece->PutBack();
            return;
        case PieceKeys::Action::Turn:
        case PieceKeys::Action::None: return;
    }
}

void GameController_Rings::OnPieceDown(NextRingController& piece) {
    // The pointer takes over from the keys, even when the press itself is then ignored.
    keys.Release();
    if (CanPlay() && &piece == nextRing.Get()) HighlightField(true);
}

void GameController_Rings::OnPieceUp(NextRingController& piece) {
    // Comes before the test, so the highlight goes away even if play was blocked during the drag.
    HighlightField(false);
    if (!CanPlay()) return;
    const auto& rect = piece.transform();
    // Aims with the piece's own position, not the finger's. Coordinates off the field find no
    // cell, and Drop refuses them.
    Drop(BrickPositionToCoords(rect.position(), rect.pivot));
}

// Switching on adds highlight to the cells that can take the piece and does not switch the others
// off; switching off reaches every cell and needs no piece.
void GameController_Rings::HighlightField(bool value) {
    const std::optional<RingsRules::Slots> piece = PieceState();
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            RingsController* cell = rings.Get({x, y});
            if (!cell) continue;
            if (!value)
                cell->Highlight(false);
            else if (piece && cell->CanMerge(*piece))
                cell->Highlight(true);
        }
}

bool GameController_Rings::Drop(Vector2Int coords) {
    NextRingController* piece = nextRing.Get();
    RingsController* cell = rings.Get(coords);
    if (!piece || !cell) return false;
    // A copy, because the piece is cleared below after the cell has taken its rings.
    const RingsRules::Slots slots = piece->State();
    if (!cell->CanMerge(slots)) return false;
    // Called once the drop is certain but before anything changes, while the field and the piece
    // still hold the state from before the move.
    UndoMoveBegins();
    HighlightField(false);
    // Remembers the cell for GetCoins. It is set before Merge because OnColorMerge sets it too,
    // and a later write here would replace that choice.
    currentRing = cell;
    cell->Merge(slots);
    piece->Clear();
    // The old piece is let go before CheckLines, which may spawn the next one into the same
    // nextRing, pieceDown and pieceUp. Doing this afterwards would drop the new piece and its
    // connections.
    nextRing.Reset();
    pieceDown.Disconnect();
    pieceUp.Disconnect();
    Play(landingSfx);
    CheckLines();
    return true;
}

// --- pieces --------------------------------------------------------------------------------------

void GameController_Rings::UpdateColorsInPlay() {
    currentColorsCount =
        RingsRules::ColorsInPlay(gameState ? gameState->Score() : 0, startColorsCount, colorsCount, scoresForUpgrade);
    // The loop below reads a probability for each colour, so the count may not pass the end of
    // that table: 10 colours with 8 entries become 8.
    currentColorsCount = std::min(currentColorsCount, static_cast<int>(colorsProbabilities.size()));
    colorsIndexes.clear();
    probabilities.clear();
    for (int i = 0; i < currentColorsCount; ++i) {
        colorsIndexes.push_back(i);
        probabilities.push_back(colorsProbabilities[static_cast<std::size_t>(i)]);
    }
}

// Picks how many rings to make, then a cell with that much room, and puts differently coloured
// rings into slots that are free in that cell.
RingsRules::Slots GameController_Rings::MakeNextSlots() const {
    int mostFree = 0;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y)
            if (const RingsController* cell = rings.Get({x, y})) mostFree = std::max(mostFree, cell->FreeStates());
    const int m = std::min(mostFree, maxRingsToSpawn);
    // r is the number of rings less one, and the upper bound is exclusive. If the roomiest cell
    // has three free slots, m is min(3, 2) = 2 and r is 0 or 1, giving one or two rings.
    int r = m > 0 ? Random::Deal().Range(0, m) : 0;

    std::vector<RingsRules::Slots> candidates;
    const auto collect = [&] {
        candidates.clear();
        for (int x = 0; x < bricksCount.x; ++x)
            for (int y = 0; y < bricksCount.y; ++y)
                if (const RingsController* cell = rings.Get({x, y}); cell && cell->FreeStates() >= r + 1)
                    candidates.push_back(cell->ringStates);
    };
    collect();
    if (r > 0 && candidates.empty()) {
        --r;
        collect();
    }
    // The piece uses the free slots of a cell drawn from those with room, so it fits there at least.
    RingsRules::Slots pattern{RingsRules::EmptySlot, RingsRules::EmptySlot, 1};
    // On a full field m is 0 and the default pattern stays. It has slots 0 and 1 free, so a
    // one-ring piece is still made and CheckGameOver has something to test.
    if (m > 0 && !candidates.empty())
        pattern = candidates[static_cast<std::size_t>(Random::Deal().Range(0, static_cast<int>(candidates.size())))];

    std::vector<int> free;
    for (int i = 0; i < RingsRules::SlotCount; ++i)
        if (pattern[static_cast<std::size_t>(i)] == RingsRules::EmptySlot) free.push_back(i);
    // Working copies: drawn colours are removed from them, while the member lists must stay whole
    // for the next piece.
    std::vector<int> colors = colorsIndexes;
    std::vector<float> weights = probabilities;

    RingsRules::Slots piece = RingsRules::EmptySlots;
    // Draws r + 1 rings, or fewer when the slots or colours run out. With free = {0, 2} and
    // position 1, slot 2 gets the colour.
    for (int k = 0; k <= r && !free.empty() && !colors.empty(); ++k) {
        const std::size_t position = static_cast<std::size_t>(Random::Deal().Range(0, static_cast<int>(free.size())));
        const int color = Probabilities::GetRandomValue(colors, weights, Random::Deal().value());
        piece[static_cast<std::size_t>(free[position])] = color;
        const auto drawn = std::find(colors.begin(), colors.end(), color) - colors.begin();
        // Colour and weight leave together to keep the two lists aligned. Removing the colour
        // keeps the rings of a piece different, and removing the slot keeps a second ring from
        // landing on the first.
        colors.erase(colors.begin() + drawn);
        weights.erase(weights.begin() + drawn);
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return piece;
}

// Given slots are shown as they are; without them a new piece is drawn. On a failed creation
// nextRing is left untouched.
void GameController_Rings::SpawnNextRing(const std::optional<RingsRules::Slots>& slots) {
    GameObject* object = Resources::Instantiate(nextRingTemplate, nextRingParent.Get());
    auto* piece = object ? object->GetComponent<NextRingController>() : nullptr;
    if (!piece) return;
    object->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    object->transform().anchoredPosition = {0, 0};
    object->transform().sizeDelta = GetBrickSize();
    if (PieceDrag* drag = piece->drag.Get()) drag->verticalOffset = pieceLift;
    piece->game = this;
    piece->Init(brickTemplate, GetBrickSize());
    pieceDown = piece->PointerDown.Subscribe(this, [this](NextRingController& p) { OnPieceDown(p); });
    pieceUp = piece->PointerUp.Subscribe(this, [this](NextRingController& p) { OnPieceUp(p); });
    nextRing = piece;
    // A piece that was already saved has to be passed in, since calling MakeNextSlots again would
    // draw a different one.
    const RingsRules::Slots state = slots ? *slots : MakeNextSlots();
    for (int i = 0; i < RingsRules::SlotCount; ++i)
        if (state[static_cast<std::size_t>(i)] != RingsRules::EmptySlot) piece->SetState(i, state[static_cast<std::size_t>(i)]);
}

bool GameController_Rings::CanTakeAnywhere(const RingsRules::Slots& piece) const {
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y)
            if (const RingsController* cell = rings.Get({x, y}); cell && cell->CanMerge(piece)) return true;
    return false;
}

// --- lines and colour merges ---------------------------------------------------------------------

void GameController_Rings::CheckLines() {
    lines.clear();
    const int n = bricksCount.x;
    // Gathers every line before anything is cleared. If a row were cleared as it was found, a
    // column crossing it would lose the shared cell's colour and go unnoticed.
    for (int line = 0; line < RingsRules::LineCount(n); ++line) {
        // Returns a reference to the cell's live slots. A missing cell reads as empty, so it
        // shares no colour with the rest of its line.
        const auto slotsAt = [&](int i) -> const RingsRules::Slots& {
            const RingsController* cell = rings.Get(RingsRules::LineCell(n, line, i));
            return cell ? cell->ringStates : RingsRules::EmptySlots;
        };
        const RingsRules::SharedColors shared = RingsRules::FindSharedColors(n, slotsAt);
        if (shared.Empty()) continue;
        RingsLine found;
        for (int i = 0; i < n; ++i) found.rings.emplace_back(rings.Get(RingsRules::LineCell(n, line, i)));
        // Copied, because `shared` ends with this pass of the loop while the line is used later by
        // the sequence.
        found.colors.assign(shared.View().begin(), shared.View().end());
        lines.push_back(std::move(found));
    }
    if (lines.empty()) {
        SpawnNextRing(std::nullopt);
        const RingsRules::Slots piece = nextRing ? nextRing->State() : RingsRules::EmptySlots;
        SaveGame(piece);
        CheckGameOver(piece);
        UndoAtRest();
        return;
    }
    // Also updates the colours in play for the new score, so the piece chosen next can already use
    // an added colour.
    CountScore();
    // The cleared slots are empty already: the next piece is made for the field as it will be, and
    // saved with it, so a restore during the clearing offers that piece and not the one just placed.
    const RingsRules::Slots next = MakeNextSlots();
    SaveGame(next);
    // Set before the sequence starts, so no input gets in between. It also keeps `lines` unchanged
    // while DrawLines reads it, since Drop is reached through CanPlay.
    clearing = true;
    StartSequence(DrawLines(next));
}

int GameController_Rings::CountScore() {
    int count = 0;
    for (const RingsLine& line : lines)
        for (const int color : line.colors) {
            // Counts a colour in the line and then clears it, so a cell shared by two lines counts
            // once. If a row and a column of three cross, with one red ring per cell, the row
            // gives 3 and the column 2. The score grows by 5 times 2 lines, which is 10, and 5 is
            // returned.
            for (const auto& ref : line.rings)
                if (const RingsController* cell = ref.Get())
                    for (const int slot : cell->ringStates) count += slot == color ? 1 : 0;
            for (const auto& ref : line.rings)
                if (RingsController* cell = ref.Get()) cell->Clear(color);
        }
    gameState->AddScore(count * static_cast<int>(lines.size()));
    UpdateColorsInPlay();
    return count;
}

// Takes the piece by value because the coroutine goes on after CheckLines has returned and its
// local is gone.
Sequence GameController_Rings::DrawLines(RingsRules::Slots next) {
    co_await Wait(LineDelay);
    for (const RingsLine& line : lines) CreateLine(line);
    Play(mergingSfx);
    co_await Wait(LineDuration);
    // One chance for the whole clearing, however many lines there were, at the cell of the last
    // drop or colour merge.
    GetCoins();
    // CanPlay and IsAtRest are both false while this is set, so it is cleared before the new piece
    // is offered.
    clearing = false;
    SpawnNextRing(next);
    SaveGame(next);
    CheckGameOver(next);
    UndoAtRest();
}

void GameController_Rings::CreateLine(const RingsLine& line) {
    // Two cells are the least that give a direction, and the length below divides by cells - 1.
    if (line.rings.size() < 2 || line.colors.empty()) return;
    const RingsController* first = line.rings.front().Get();
    const RingsController* second = line.rings[1].Get();
    const RingsController* last = line.rings.back().Get();
    if (!first || !second || !last || !lineParent) return;
    GameObject* effect = Resources::Instantiate("LineVFX", lineParent.Get());
    if (!effect) return;
    auto& rect = effect->transform();
    rect.SetPosition(second->Position());
    // The angle comes from this vector less a quarter turn: (2, 0) gives 0 - 90 = -90 degrees for
    // a row, and (0, 2) gives 90 - 90 = 0 for a column.
    const Vector2 along = last->Position() - first->Position();
    // Up points from the first cell to the last.
    rect.localRotation = std::atan2(along.y, along.x) * 180.0f / Mathf::PI - 90.0f;
    if (fieldTransform) {
        // From the outer edge of the first cell to that of the last: the field's side for a row or
        // a column, its diagonal for a diagonal. Measured in field units, as the band's parent uses.
        const auto& field = fieldTransform->transform();
        const auto corners = field.GetWorldCorners();
        const float worldSide = corners[2].x - corners[0].x;
        const float cells = static_cast<float>(line.rings.size());
        // The centres are cells - 1 steps apart, and the factor stretches that to whole cells.
        // With three cells on a field 300 units wide and 150 in world space, centres 100 apart
        // become 200 field units, then 200 * 3 / 2 = 300. The test avoids dividing by zero.
        if (worldSide > 0) rect.sizeDelta.y = along.Length() * field.size().x / worldSide * cells / (cells - 1);
    }
    // A line that shares several colours is tinted with the first of them.
    if (auto* tint = effect->GetComponent<Image>())
        if (const auto& theme = ThemeController::Instance().CurrentTheme()) tint->color = theme->spriteColors.At(line.colors[0]);
    // At 1.0 against a LineDuration of 0.65, the effect is still there for a while after the next
    // piece appears.
    Destroy(effect, LineEffectLifetime);
}

void GameController_Rings::OnColorMerge(RingsController& cell, int color) {
    // The cells are listed first and cleared afterwards, so clearing cannot affect the search. No
    // score is added here.
    colorToRemove.clear();
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y)
            if (RingsController* other = rings.Get({x, y}); other && RingsRules::HasColor(other->ringStates, color))
                colorToRemove.emplace_back(other);
    // Moves the coin chance to the cell that caused the merge.
    currentRing = &cell;
    for (const auto& ref : colorToRemove)
        if (RingsController* other = ref.Get()) other->Clear(color);
    Play(mergingSfx);
    GetCoins();
}

void GameController_Rings::GetCoins() {
    const RingsController* cell = currentRing.Get();
    if (!cell) return;
    GiveCoinByChance(*this, coinProbability, cell->Position());
}

// --- saving --------------------------------------------------------------------------------------

void GameController_Rings::SaveGame(const RingsRules::Slots& piece) {
    if (!gameState) return;
    std::vector<RingState> stored(static_cast<std::size_t>(bricksCount.x) * static_cast<std::size_t>(bricksCount.y));
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            const RingsRules::Slots slots = CellState({x, y});
            // Cells are stored column by column: on a field of 3 by 3, cell (1, 2) goes to 1 * 3 +
            // 2 = 5. LoadGame reads with the same formula, so the two must change together.
            stored[static_cast<std::size_t>(x) * static_cast<std::size_t>(bricksCount.y) + static_cast<std::size_t>(y)]
                .State.assign(slots.begin(), slots.end());
        }
    gameState->SetRings(std::move(stored));
    gameState->SetNextRings({piece.begin(), piece.end()});
    // Stored because LoadGame takes the count from here and does not work it out from the score
    // when a piece is restored.
    gameState->SetColors(currentColorsCount);
    UserProgress::Current().SaveGameState(GameId());
}

bool GameController_Rings::LoadGame() {
    // The whole state is checked before a cell is touched, so a refused one leaves the field empty
    // for StartNewGame(0).
    const RestoredRings restored =
        CheckRestoredRings(*gameState, bricksCount, colorsCount, static_cast<int>(colorsProbabilities.size()));
    if (restored.outcome != RestoredRings::Outcome::Restore) {
        WarnNewGameInstead(GameId(), *gameState, restored.reason);
        return false;
    }
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y)
            if (RingsController* cell = rings.Get({x, y}))
                cell->Merge(restored.cells[static_cast<std::size_t>(x) * static_cast<std::size_t>(bricksCount.y) +
                                           static_cast<std::size_t>(y)]);
    if (!restored.piece) {
        // Stored while nothing was on offer: the field and the score stay, with a new piece.
        StartNewGame(gameState->Score());
        return true;
    }
    currentColorsCount = restored.colors;
    colorsIndexes.clear();
    probabilities.clear();
    for (int i = 0; i < currentColorsCount; ++i) {
        colorsIndexes.push_back(i);
        probabilities.push_back(colorsProbabilities[static_cast<std::size_t>(i)]);
    }
    SpawnNextRing(restored.piece);
    // The restored piece may fit nowhere, so the end of the game is tested here too.
    CheckGameOver(*restored.piece);
    return true;
}

void GameController_Rings::CheckGameOver(const RingsRules::Slots& piece) {
    // Once the flag is set this returns early, so the end is raised once until StartNewGame clears
    // it.
    if (IsGameOver() || CanTakeAnywhere(piece)) return;
    // Set before saving so that the stored game counts as over, and before the event so that its
    // listeners see it.
    gameState->SetIsGameOver(true);
    UserProgress::Current().SaveGameState(GameId());
    RaiseGameOver();
}

// --- view ----------------------------------------------------------------------------------------

RingsRules::Slots GameController_Rings::CellState(Vector2Int cell) const {
    const RingsController* ring = rings.Get(cell);
    return ring ? ring->ringStates : RingsRules::EmptySlots;
}

std::optional<RingsRules::Slots> GameController_Rings::PieceState() const {
    const NextRingController* piece = nextRing.Get();
    if (!piece) return std::nullopt;
    return piece->State();
}

std::optional<Vector2> GameController_Rings::PiecePosition() const {
    const NextRingController* piece = nextRing.Get();
    if (!piece) return std::nullopt;
    // A piece without a drag counts as resting.
    if (const PieceDrag* drag = piece->drag.Get(); drag && drag->IsLifted()) return std::nullopt;
    return piece->transform().position();
}

float GameController_Rings::PieceLift() const {
    const NextRingController* piece = nextRing.Get();
    const PieceDrag* drag = piece ? piece->drag.Get() : nullptr;
    if (!drag) return 0;
    // The drag's offset is in the piece parent's units; the canvas may scale them.
    const auto matrix = piece->transform().parent() ? piece->transform().parent()->WorldMatrix() : Affine{};
    // d is the parent's vertical scale as long as it is not rotated: an offset of 80 at scale 0.5
    // gives 40.
    return drag->verticalOffset * matrix.d;
}

}  // namespace quillet
