/*
 * Keeps one row's list of items in step with the pool, the row's slot and the game. SetBlockGroup
 * and Restore both fill the row through PlaceItem, which ties each item to the row and its column.
 * Remove lets a single item drop out of the list, while Destory clears whatever is left, tells
 * CtrGame and CtrBlock, and hands the row back to the pool.
 */
#include "breaker/block_group.h"

#include "breaker/block.h"
#include "breaker/block_base.h"
#include "breaker/breaker_layout.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "breaker/ctr_pool.h"
#include "breaker/saved_breaker_game.h"
#include "platform/engine/game_object.h"
#include "platform/world2d/world_space.h"
#include "platform/world2d/world_tweens.h"
#include "shell/pool/pool_manager.h"

#include <algorithm>

namespace quillet {

BlockBase* BlockGroup::PlaceItem(bool pickup, int column) {
    GameObject* item = PoolManager::Spawn(pickup ? CtrPool::BlockBallTemplate : CtrPool::BlockTemplate, {}, 0);
    auto* block = item ? item->GetComponent<BlockBase>() : nullptr;
    if (!block) return nullptr;
    item->SetParent(&gameObject());
    // The parent is set first because the offset is local to the row: column 0 gives x -3, column
    // 6 gives x 3.
    WorldSpace::SetLocalPosition(*item, {breaker::ColumnX(column), 0});
    block->blockGroup = this;
    block->column = column;
    blockBases.emplace_back(block);
    return block;
}

void BlockGroup::SetBlockGroup(int count, int health, const std::vector<int>& columns) {
    // A count above the number of columns is cut short: 9 items on 7 columns place 7.
    const int n = std::min(count, static_cast<int>(columns.size()));
    for (int i = 0; i < n; ++i)
        if (BlockBase* block = PlaceItem(i == 0, columns[static_cast<std::size_t>(i)])) block->SetData(health);
}

void BlockGroup::Restore(const std::vector<SavedBreakerItem>& items) {
    for (const SavedBreakerItem& saved : items) {
        BlockBase* item = PlaceItem(saved.pickup, saved.column);
        if (!item) continue;
        if (auto* block = dynamic_cast<Block*>(item))
            block->Restore(saved.created, saved.points);
        else
            item->SetData(0);
    }
}

std::vector<SavedBreakerItem> BlockGroup::Saved() const {
    std::vector<SavedBreakerItem> items;
    for (const Ref<BlockBase>& ref : blockBases) {
        const BlockBase* item = ref.Get();
        // An item already marked as destroyed can still be listed, and must not come back with a
        // stored game.
        if (!item || item->isDestory) continue;
        const auto* block = dynamic_cast<const Block*>(item);
        // A pickup has no points, so it stores two zeros and the flag that makes PlaceItem choose
        // its template again.
        items.push_back({item->column, block ? item->blockHealth : 0, block ? block->bHealth : 0, !block});
    }
    return items;
}

void BlockGroup::Move(float time) {
    // The slot advances before the target is read: a row at slot 0 (y 3.75) glides to slot 1 (y
    // 2.83).
    ++id;
    KillTweens(&gameObject());
    WorldTween::Move(&gameObject(), {0, breaker::SlotY(id)}, time).SetEase(Ease::InOutSine);
}

void BlockGroup::Destory(bool isContinue) {
    std::erase_if(blockBases, [](const Ref<BlockBase>& item) { return !item; });
    // Counted before the list is emptied: it decides about game over below and bounds the loop, so
    // an item that stayed listed could not keep it running forever.
    const std::size_t left = blockBases.size();
    for (std::size_t i = 0; i < left && !blockBases.empty(); ++i)
        if (BlockBase* item = blockBases.front().Get())
            item->Remove();  // carried off, not broken: takes itself out of the list
        else
            blockBases.erase(blockBases.begin());
    blockBases.clear();
    if (left > 0 && !isContinue)
        if (CtrGame* game = CtrGame::instance()) game->GameOver();
    if (CtrBlock* rows = CtrBlock::instance()) rows->Forget(*this);
    KillTweens(&gameObject());
    PoolManager::Despawn(&gameObject());
}

void BlockGroup::Remove(const BlockBase& item) {
    std::erase_if(blockBases, [&item](const Ref<BlockBase>& ref) { return !ref || ref.Get() == &item; });
}

bool BlockGroup::HasItems() const {
    return std::any_of(blockBases.begin(), blockBases.end(), [](const Ref<BlockBase>& ref) { return bool(ref); });
}

}  // namespace quillet
