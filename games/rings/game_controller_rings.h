#pragma once
// The rings game: a square field of cells with three ring slots each. The player drags a piece of
// one or two rings onto a cell whose matching slots are free. A colour held by every cell of a row,
// a column or a diagonal is cleared from that line and scores; a cell whose three rings share one
// colour clears that colour from the whole field. More colours come into play as the score grows;
// the game is over when the piece fits no cell.
//
// The controller object's name is the game identifier ("GameController_Rings") and the preference
// key of its saved state. The game saves only at rest: after a drop that clears nothing, and at the
// end of a line clearing, always with the piece that is offered next.
#include "core/bricks/base_game_controller.h"
#include "core/bricks/brick_grid.h"
#include "core/state/game_state_rings.h"
#include "games/common/piece_keys.h"
#include "games/rings/rings_line.h"
#include "games/rings/rings_rules.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"
#include "shell/lifetime/current_instance.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

class NextRingController;
class PlaySfx;
class RingsController;

class GameController_Rings : public BaseGameController, public CurrentInstance<GameController_Rings, false> {
public:
    static constexpr int maxRingsToSpawn = 2;
    static constexpr float LineDelay = 0.15f;     // from the drop to the line effects
    static constexpr float LineDuration = 0.65f;  // from the effects to the next piece
    static constexpr float LineEffectLifetime = 1.0f;
    // Every shipped theme of the game has at least this many sprite colours.
    static constexpr int DefaultColorsCount = 8;

    // --- set in the scene ---
    std::string emptyBrickTemplate = "RingsCellBackground";
    std::string nextRingTemplate = "RingsPiece";
    Ref<GameObject> lineParent;
    Ref<GameObject> nextRingParent;
    Ref<PlaySfx> landingSfx, mergingSfx;
    int startColorsCount = 3;
    int colorsCount = DefaultColorsCount;
    std::vector<int> scoresForUpgrade{30, 80, 150, 250, 400};
    std::vector<float> colorsProbabilities = std::vector<float>(DefaultColorsCount, 1.0f);
    float pieceLift = 0;  // how far above the finger a dragged piece floats (board units)

    // --- read-only view (the bot, the play screen, tests) ---
    const std::shared_ptr<GameStateRings>& State() const { return gameState; }
    bool IsGameOver() const override;
    int Score() const override { return gameState ? gameState->Score() : 0; }
    // The piece is held over the field, by keys or a drag, while the player may act.
    bool HoldsPiece() const override;
    bool OffersMoveHints() const override { return true; }
    bool WaitsForMove() const override;
    std::optional<MoveHint> PlanMoveHint() const override;
    // A line clearing runs: no piece is offered.
    bool IsClearing() const { return clearing; }
    int CurrentColorsCount() const { return currentColorsCount; }
    // The slots of a cell; empty slots for a cell outside the field.
    RingsRules::Slots CellState(Vector2Int cell) const;
    // The piece on offer, or nothing.
    std::optional<RingsRules::Slots> PieceState() const;
    // Keyboard play: the piece is held over KeyCell().
    bool KeysHeld() const { return keys.IsHeld(); }
    Vector2Int KeyCell() const { return keys.Cell(); }
    // Where the piece rests (canvas units); nothing without a piece or while it is held.
    std::optional<Vector2> PiecePosition() const;
    // How far above the finger a dragged piece floats (canvas units).
    float PieceLift() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool IsAtRest() const override { return gameState && !clearing && !HoldsPiece(); }
    bool RestoreStep(std::string_view stateText, const std::vector<int>& pieces) override;

private:
    // Input.
    // The player may act: the host lets the game take input and no drop is being resolved.
    bool CanPlay() const;
    void OnPieceDown(NextRingController& piece);
    void OnPieceUp(NextRingController& piece);
    void ReadKeys();
    // Places the piece on `cell` when it fits there; false (nothing changed) when it does not.
    bool Drop(Vector2Int cell);
    void HighlightField(bool value);

    // Pieces.
    void UpdateColorsInPlay();
    void SpawnNextRing(const std::optional<RingsRules::Slots>& slots);
    RingsRules::Slots MakeNextSlots() const;
    bool CanTakeAnywhere(const RingsRules::Slots& piece) const;

    // Lines and colour merges.
    void CheckLines();
    int CountScore();
    Sequence DrawLines(RingsRules::Slots next);
    void CreateLine(const RingsLine& line);
    void OnColorMerge(RingsController& cell, int color);
    void GetCoins();

    // Saving.
    void SaveGame(const RingsRules::Slots& piece);
    bool LoadGame();
    void StartNewGame(int score);
    void CheckGameOver(const RingsRules::Slots& piece);

    static void Play(const Ref<PlaySfx>& sfx);

    BrickGrid<RingsController> rings;
    Ref<NextRingController> nextRing;
    std::vector<RingsLine> lines;
    std::vector<Ref<RingsController>> colorToRemove;
    Ref<RingsController> currentRing;
    std::shared_ptr<GameStateRings> gameState;
    std::vector<int> colorsIndexes;
    std::vector<float> probabilities;
    int currentColorsCount = 0;
    bool clearing = false;
    PieceKeys keys;
    std::vector<Connection> cellConnections;
    Connection pieceDown, pieceUp;

};

}  // namespace quillet
