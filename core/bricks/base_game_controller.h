#pragma once
// The base of every number game's controller: the field grid, cell geometry and the neighbour order the
// searches visit. Its game-over and continue events, score and input gate are the hosted-game contract
// (core/contract/hosted_game.h) that the game selector and the play screen talk to, and its step back
// (undo): kept here once for every puzzle, since they all save through UserProgress under their id.
#include "core/bricks/brick_grid.h"
#include "core/contract/hosted_game.h"
#include "core/search/cell_neighbours.h"
#include "core/state/undo_record.h"
#include "platform/engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class Animator;
class GameObject;
class NumberedBrick;

class BaseGameController : public HostedGame {
public:
    // Set in the scene.
    Vector2Int bricksCount{5, 5};
    Ref<GameObject> fieldTransform;           // the field rectangle; bricks are its children
    std::string brickTemplate = "NumberedBrick";  // resource the game builds its bricks from
    float coinProbability = 0;                // chance, per merge, of a one-coin reward
    Ref<Animator> fieldAnimator;              // triggers "Big", "Middle", "Small"

    // Allocated by the derived game with bricksCount columns and rows.
    BrickGrid<NumberedBrick> field;

    // The four side neighbours inside the field, in the order up, down, left, right.
    virtual void GetAdjacentCoords(Vector2Int coords, CellNeighbours& out) const;
    // The side neighbours, then the diagonals up-left, up-right, down-left, down-right.
    void GetAdjacentAreaCoords(Vector2Int coords, CellNeighbours& out) const;
    // Where a brick at `coords` sits in the field rectangle (from its lower-left corner); real
    // coordinates so that a falling brick can sit between two rows.
    virtual Vector2 GetBrickPosition(Vector2 coords) const;
    // The size of one cell; the hexagonal field's rows are closer together.
    virtual Vector2 GetBrickSize() const;
    // The cell under a brick whose rectangle has `pivot` and whose pivot sits at the canvas point
    // `position`: measured from the field rectangle's world corners, rounded to the nearest cell. It
    // may lie outside the field; a dropped piece checks that with IsInside.
    Vector2Int BrickPositionToCoords(Vector2 position, Vector2 pivot) const;
    // The canvas rectangle of the cell at `coords` (through the field's world transform).
    Rect CellCanvasRect(Vector2Int coords) const;

    // Neighbour rules in the form WaveAlgorithm takes.
    auto Adjacent() const {
        return [this](Vector2Int c, CellNeighbours& out) { GetAdjacentCoords(c, out); };
    }
    auto AdjacentArea() const {
        return [this](Vector2Int c, CellNeighbours& out) { GetAdjacentAreaCoords(c, out); };
    }

    // A brick built from brickTemplate as a child of the field, both anchors at the lower-left
    // corner, sized to one cell. Null (and an error line) when the template is missing.
    NumberedBrick* CreateBrick();

    bool IsInside(Vector2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < bricksCount.x && c.y < bricksCount.y; }

    // Stars of resolutions whose delayed award has not yet been added (count-down only).
    virtual int PendingStars() const { return 0; }

    // --- the step back (hosted-game contract) ---
    bool OffersUndo() const override { return true; }
    bool CanUndo() const override;
    int FreeUndos() const override { return undo.freeUndos; }
    bool Undo(bool advertWatched) override;

protected:
    // --- what each game tells the step back ---
    // No move is under way: nothing lands, slides, merges, clears or is held. A game that never says
    // so offers no step back.
    virtual bool IsAtRest() const { return false; }
    // Puts the game into the stored state `stateText` with `pieces` on offer: checks them as the game's
    // restore does and changes nothing (false) when it cannot use them.
    virtual bool RestoreStep(std::string_view /*stateText*/, const std::vector<int>& /*pieces*/) { return false; }
    // The pieces on offer that the stored state does not keep.
    virtual std::vector<int> UnstoredPieces() const { return {}; }

    // A new game began (after it was saved): no step back, the free undos of a new game.
    void UndoNewGame();
    // A stored game was restored: its record is read (a move under way when the game was left comes to
    // rest in this run and can then be taken back).
    void UndoRestored();
    // At rest, waiting for the player (after the state was saved): what a move from here goes back to,
    // and the end of the move under way, whose earnings are now known.
    void UndoAtRest();
    // The player's move changes the game from here on.
    void UndoMoveBegins();
    // The move did something an undo cannot take back: it cannot be undone.
    void UndoKeepMove();
    // A move began and has not yet come to rest.
    bool UndoMoveUnderWay() const { return undo.HasStep() && !undo.settled; }

    // Every brick of the field destroyed and its cell emptied, without the game's own effects.
    void ClearField();

    // The pivot of the template's rectangle, read once from a built copy that never becomes active.
    Vector2 BrickTemplatePivot() const;

private:
    void SaveUndo() const;

    mutable std::optional<Vector2> templatePivot;
    UndoRecord undo;
    std::string turnStart;  // the stored state at the last rest; empty once a move took it
    std::vector<int> turnPieces;
    bool resumedMove = false;  // the record's move was under way when the game was left
};

}  // namespace quillet
