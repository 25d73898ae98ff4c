#pragma once
// The rows of the field: makes a new row at the top slot, steps every row down a slot at the turn
// change, takes rows off the field at the last slot, and clears the lowest rows for a continue.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "shell/lifetime/current_instance.h"

#include <vector>

namespace quillet {

class BlockGroup;
struct SavedBreakerRow;

class CtrBlock final : public Component, public CurrentInstance<CtrBlock> {
public:
    static constexpr int ContinueRows = 4;

    std::vector<int> firstTransform;  // the column order of the next row, reshuffled per row
    std::vector<Ref<BlockGroup>> blockGroups;  // oldest (lowest) first
    // The block colour ramp, from the weakest block to the strongest.
    std::vector<Color> blockColors;
    Ref<GameObject> rowsRoot;  // rows are children of it

    void SpwanBlock(int numY, int health);
    // The stored rows, placed at their slots as they were.
    void RestoreRows(const std::vector<SavedBreakerRow>& rows);
    // The rows that still hold items, to store.
    std::vector<SavedBreakerRow> SavedRows() const;
    // Every row one slot down over `time` seconds; rows on the last slot leave (game over when
    // anything is left in one); then the new top row and the end of the turn.
    void NextTurn(float time);
    // Removes up to the four lowest rows without a game over; true when any was removed.
    int DestroyContinueBlock();
    // Tells the play-scene UI when no row holds an item any more.
    void CheckAllClear();
    void ShuffleSlot();
    // Items left in all rows.
    int ItemCount() const;

    // A row left the field (BlockGroup::Destory).
    void Forget(const BlockGroup& row);
    bool isMoving() const { return moving; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // An empty row at slot `numY`, last in blockGroups.
    BlockGroup* PlaceRow(int numY);
    Sequence NextTurnRoutine(float time);
    bool moving = false;
};

}  // namespace quillet
