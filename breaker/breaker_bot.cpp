/*
 * Turns the state of the field into pointer presses, through a small state machine advanced each
 * frame. Update waits until the aim is free, thinks for thinkTime, then either presses and holds
 * at the target from PickTarget, or taps a ready rocket and, a moment later, its column. Both
 * paths end back in Waiting. The point is kept in aimCanvas, so the release falls where the press
 * was.
 */
#include "breaker/breaker_bot.h"

#include "breaker/block_base.h"
#include "breaker/block_group.h"
#include "breaker/breaker_layout.h"
#include "breaker/ctr_block.h"
#include "breaker/button_rocket.h"
#include "breaker/ctr_game.h"
#include "core/input/bot_input.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/world2d/world_space.h"

#include <array>
#include <cmath>

namespace quillet {

bool BreakerBot::PickTarget(Vector2& target, std::mt19937& random) {
    CtrBlock* rows = CtrBlock::instance();
    if (!rows) return false;
    // Items per column over the whole field, and the lowest row that still holds any.
    std::array<int, breaker::Columns> density{};
    const BlockGroup* lowest = nullptr;
    for (const auto& row : rows->blockGroups) {
        if (!row || !row->HasItems()) continue;
        if (!lowest || row->id > lowest->id) lowest = row.Get();
        for (const auto& item : row->blockBases)
            if (item) {
                const float x = WorldSpace::LocalPosition(item->gameObject()).x;
                // Undoes ColumnX: x -3 gives (-3 + 3.5) / 1 = 0.5, which floors to column 0.
                const int column = static_cast<int>(std::floor((x + breaker::FieldWidth / 2) / breaker::ColumnPitch));
                if (column >= 0 && column < breaker::Columns) ++density[static_cast<std::size_t>(column)];
            }
    }
    if (!lowest) return false;
    std::vector<const BlockBase*> best;
    int bestDensity = -1;
    for (const auto& item : lowest->blockBases) {
        if (!item) continue;
        const float x = WorldSpace::LocalPosition(item->gameObject()).x;
        // Clamped here, while the count above skips such items: one outside the field can still be
        // picked, and must index the array within its bounds.
        const int column = std::clamp(static_cast<int>(std::floor((x + breaker::FieldWidth / 2) / breaker::ColumnPitch)), 0,
                                      breaker::Columns - 1);
        const int d = density[static_cast<std::size_t>(column)];
        // A denser column starts the list of candidates over and an equal one joins it: densities
        // 2, 4, 4 leave the last two.
        if (d > bestDensity) {
            bestDensity = d;
            best.clear();
        }
        if (d == bestDensity) best.push_back(item.Get());
    }
    if (best.empty()) return false;
    const BlockBase* pick = best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(random)];
    // At most 0.2 either way, well inside a block's half width of 0.46, so the aim still points at
    // the item.
    const float offset = std::uniform_real_distribution<float>(-0.2f, 0.2f)(random);
    target = WorldSpace::Position(pick->gameObject()) + Vector2{offset, 0};
    return true;
}

CtrGame* BreakerBot::Game() {
    if (CtrGame* known = game.Get()) return known;
    if (!gamesChanged.Changed()) return nullptr;
    game = CtrGame::instance();
    // A phase left over from the former game could release a press that this one never received.
    phase = Phase::Waiting;
    return game.Get();
}

void BreakerBot::Update() {
    if (!seeded) {
        // Seeded on the first update, so a seed set after construction still counts.
        random.seed(seed);
        seeded = true;
    }
    CtrGame* current = Game();
    if (!current) return;
    switch (phase) {
        case Phase::Waiting:
            if (current->IsLock()) return;
            phase = Phase::Thinking;
            timer = thinkTime;
            return;
        case Phase::Thinking: {
            timer -= Time::deltaTime();
            if (timer > 0) return;
            // The aim may have been locked again while the timer ran.
            if (current->IsLock()) {
                phase = Phase::Waiting;
                return;
            }
            Vector2 target;
            auto* space = current->board ? current->board->GetComponent<WorldSpace>() : nullptr;
            if (!space || !PickTarget(target, random)) target = {0, breaker::TopRowY};
            // The phase stays Thinking with its timer run out, so the next frame tries again.
            if (!space) return;
            // A ready rocket goes first, up the column the aim would take.
            ButtonRocket* rocket = ButtonRocket::instance();
            if (rocket && rocket->isRocketReady && rocket->gameObject().activeInHierarchy()) {
                BotInput::Tap(space->WorldToCanvas(WorldSpace::Position(rocket->gameObject())));
                // The height is just the middle slot: 9 / 2 = 4, at y 0.07.
                aimCanvas = space->WorldToCanvas({target.x, breaker::SlotY(breaker::RowSlots / 2)});
                phase = Phase::Rocket;
                timer = thinkTime;
                return;
            }
            aimCanvas = space->WorldToCanvas(target);
            BotInput::Down(aimCanvas);
            phase = Phase::Holding;
            timer = holdTime;
            return;
        }
        case Phase::Rocket:
            timer -= Time::deltaTime();
            if (timer > 0) return;
            // If the choice is not open, this tap would land on the field instead.
            if (ButtonRocket* rocket = ButtonRocket::instance(); rocket && rocket->IsChoosing()) BotInput::Tap(aimCanvas);
            phase = Phase::Waiting;
            return;
        case Phase::Holding:
            timer -= Time::deltaTime();
            if (timer > 0) return;
            BotInput::Up(aimCanvas);
            ++shots;
            phase = Phase::Waiting;
            return;
    }
}

}  // namespace quillet
