#pragma once
// One row of the field: the items still in it (one add-ball pickup and numbered blocks, in distinct
// columns) and the slot it stands at. It steps one slot down every turn; at the last slot it leaves
// the field, and anything still in it ends the game.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <vector>

namespace quillet {

class BlockBase;
struct SavedBreakerItem;

class BlockGroup final : public Component {
public:
    std::vector<Ref<BlockBase>> blockBases;
    int id = 0;  // slot index, 0 at the top

    // Fills the row with `count` items at the first `count` columns of the shuffled column order,
    // all with `health` points; item 0 is the pickup.
    void SetBlockGroup(int count, int health, const std::vector<int>& columns);
    // Fills the row with stored items, as they were.
    void Restore(const std::vector<SavedBreakerItem>& items);
    // The items still in the row, to store.
    std::vector<SavedBreakerItem> Saved() const;
    void Move(float time);
    // Empties the row and returns it to its pool; with items left and not for a continue, game over.
    void Destory(bool isContinue);
    void Remove(const BlockBase& item);
    bool HasItems() const;

private:
    // A pickup or a block from its pool, in this row at `column`; null when the pool gave none.
    BlockBase* PlaceItem(bool pickup, int column);
};

}  // namespace quillet
