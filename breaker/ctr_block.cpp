/*
 * Keeps the list of rows on the field and moves it on at each turn change. Rows enter through
 * PlaceRow at the back of blockGroups and leave through Forget, so the front is the lowest row as
 * long as callers place from the bottom up. NextTurnRoutine works in a fixed order: move, wait,
 * remove the landed rows, add the top row, then hand the turn back to CtrGame. References in the
 * list can go null, so they are checked or purged before use.
 */
#include "breaker/ctr_block.h"

#include "breaker/block_group.h"
#include "breaker/breaker_layout.h"
#include "breaker/breaker_ui_port.h"
#include "breaker/combo_effect_text.h"
#include "breaker/ctr_game.h"
#include "breaker/ctr_pool.h"
#include "breaker/row_size.h"
#include "breaker/saved_breaker_game.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/world2d/world_space.h"
#include "shell/pool/pool_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <algorithm>

namespace quillet {

void CtrBlock::Awake() {
    RecordInstance();
    if (firstTransform.empty())
        for (int column = 0; column < breaker::Columns; ++column) firstTransform.push_back(column);
}

void CtrBlock::OnDestroy() {
    ForgetInstance();
}

void CtrBlock::ShuffleSlot() { firstTransform = Utility::ShuffleList(firstTransform); }

// Returns null and lists nothing when the pool gives no object or the object has no BlockGroup.
// The slot is kept as the row's id, which SavedRows and the landing check read back.
BlockGroup* CtrBlock::PlaceRow(int numY) {
    GameObject* object = PoolManager::Spawn(CtrPool::BlockGroupTemplate, {}, 0);
    if (!object) return nullptr;
    if (GameObject* parent = rowsRoot.Get()) object->SetParent(parent);
    WorldSpace::SetPosition(*object, {0, breaker::SlotY(numY)});
    auto* row = object->GetComponent<BlockGroup>();
    if (!row) return nullptr;
    row->id = numY;
    blockGroups.emplace_back(row);
    return row;
}

void CtrBlock::RestoreRows(const std::vector<SavedBreakerRow>& rows) {
    std::vector<const SavedBreakerRow*> lowestFirst;
    for (const SavedBreakerRow& row : rows) lowestFirst.push_back(&row);
    // A higher slot lies lower on the field: slots 2, 5, 3 are placed as 5, 3, 2, which keeps the
    // lowest row in front.
    std::sort(lowestFirst.begin(), lowestFirst.end(), [](auto* a, auto* b) { return a->slot > b->slot; });
    for (const SavedBreakerRow* saved : lowestFirst)
        if (BlockGroup* row = PlaceRow(saved->slot)) row->Restore(saved->items);
}

std::vector<SavedBreakerRow> CtrBlock::SavedRows() const {
    std::vector<SavedBreakerRow> rows;
    for (const Ref<BlockGroup>& ref : blockGroups) {
        const BlockGroup* row = ref.Get();
        if (!row) continue;
        std::vector<SavedBreakerItem> items = row->Saved();
        if (!items.empty()) rows.push_back({row->id, std::move(items)});
    }
    return rows;
}

void CtrBlock::SpwanBlock(int numY, int health) {
    BlockGroup* row = PlaceRow(numY);
    if (!row) return;
    ShuffleSlot();
    // Without a game the row is sized as on turn 1.
    CtrGame* game = CtrGame::instance();
    const int count = breaker::RowItemCount(game ? game->turnCount : 1, Random::Range(0, 100));
    row->SetBlockGroup(count, health, firstTransform);
}

void CtrBlock::NextTurn(float time) { StartSequence(NextTurnRoutine(time)); }

Sequence CtrBlock::NextTurnRoutine(float time) {
    moving = true;
    PlaySoundEffect(SoundList::sound_play_sfx_block_down);
    // The loop below dereferences every entry, so dead ones have to go first.
    std::erase_if(blockGroups, [](const Ref<BlockGroup>& row) { return !row; });
    for (const Ref<BlockGroup>& row : blockGroups) row->Move(time);
    co_await Wait(time);
    // Lowest first: the oldest rows lead the list.
    std::vector<Ref<BlockGroup>> landed;
    for (const Ref<BlockGroup>& row : blockGroups)
        if (row && row->id >= breaker::RowSlots - 1) landed.push_back(row);
    // Walks a separate list because Destory takes the row out of blockGroups through Forget, which
    // would invalidate a loop over that vector.
    for (const Ref<BlockGroup>& row : landed)
        if (BlockGroup* r = row.Get()) r->Destory(false);
    moving = false;
    // Checked after the landed rows are gone, since one that still held items may just have ended
    // the game. In that case no new row comes and NextTurnMoveEnd is not called.
    CtrGame* game = CtrGame::instance();
    if (!game || game->isGameOver) co_return;
    SpwanBlock(0, game->turnCount);
    game->NextTurnMoveEnd();
}

// Returns how many rows went, from 0 to 4: with two on the field it is 2. Each pass takes the
// front afresh, which relies on Destory having dropped the previous row from the list.
int CtrBlock::DestroyContinueBlock() {
    PlaySoundEffect(SoundList::sound_play_sfx_revival);
    int removed = 0;
    for (int i = 0; i < ContinueRows; ++i) {
        std::erase_if(blockGroups, [](const Ref<BlockGroup>& row) { return !row; });
        if (blockGroups.empty()) break;
        blockGroups.front()->Destory(true);
        ++removed;
    }
    return removed;
}

// Rows may still be listed here, as long as they hold no items. Nothing remembers an earlier call,
// so each call on an empty field counts and pays another all-clear.
void CtrBlock::CheckAllClear() {
    if (ItemCount() > 0) return;
    CtrGame* game = CtrGame::instance();
    if (BreakerUiPort* ui = game ? BreakerUi(game->uiPort) : nullptr) ui->AllClear();
    if (ComboEffectText* display = ComboEffectText::instance()) display->AllClear();
}

int CtrBlock::ItemCount() const {
    int count = 0;
    for (const Ref<BlockGroup>& row : blockGroups)
        if (row)
            for (const auto& item : row->blockBases) count += item ? 1 : 0;
    return count;
}

// Matches the row by address and sweeps out dead references in the same pass.
void CtrBlock::Forget(const BlockGroup& row) {
    std::erase_if(blockGroups, [&row](const Ref<BlockGroup>& ref) { return !ref || ref.Get() == &row; });
}

}  // namespace quillet
