/*
 * Turns a chosen placement into a finger drag spread over several calls. Plan stores the placement
 * and sets the step to Press; each call of Act then handles one step, from pressing the slot
 * through lifting and aiming to letting go, and returns true once the drag is over. The finger
 * position and the step are kept between calls, so Ready must end a drag that the game interrupts.
 */
#include "games/blocks1010/blocks_bot.h"

#include "core/bricks/numbered_brick.h"
#include "core/input/bot_input.h"
#include "games/blocks1010/blocks_planner.h"
#include "games/blocks1010/blocks_rules.h"
#include "games/blocks1010/figure_controller.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/game_controller_1010.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

#include <vector>

namespace quillet {

namespace {

constexpr float DragStart = 24;  // reference units the finger moves first, past the drag threshold

}  // namespace

HostedGame* BlocksBot::FindGame() {
    game = World::Current().FindObjectOfType<GameController1010>();
    step = Step::None;
    return game.Get();
}

bool BlocksBot::Ready() {
    if (game->WaitsForMove()) return true;
    // A drag cut short by the end of the game or a pause is let go where it is.
    if (step == Step::Lift || step == Step::Hold || step == Step::Release) BotInput::Up(finger);
    // A drag still at Press has sent no Down yet, so it is dropped without an Up.
    step = Step::None;
    return false;
}

bool BlocksBot::RandomPlacement(BlocksPlacement& placement) {
    static std::vector<BlocksPlacement> options;  // kept between calls, as the planner's board
    options.clear();
    // Room for the largest possible result: three slots on a ten by ten field give at most 300
    // placements.
    options.reserve(static_cast<std::size_t>(game->SlotCount() * game->bricksCount.x * game->bricksCount.y));
    for (int slot = 0; slot < game->SlotCount(); ++slot) {
        const auto offsets = Figures1010::Offsets(game->FigureAt(slot), game->QuarterTurnsAt(slot));
        // A figure without bricks passes Fits at any anchor, so an empty slot would otherwise fill
        // the list with moves that place nothing.
        if (offsets.empty()) continue;
        for (int x = 0; x < game->bricksCount.x; ++x)
            for (int y = 0; y < game->bricksCount.y; ++y)
                if (BlocksRules::Fits(game->bricksCount, {x, y}, offsets, [&](Vector2Int c) { return game->IsOccupied(c); }))
                    options.push_back({slot, {x, y}, 0, 0});
    }
    if (options.empty()) return false;
    // The upper bound is inclusive, hence the minus one, and the list must not be empty here.
    // Placements are equally likely, so a figure that fits in more cells is picked more often.
    placement = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(random)];
    return true;
}

Vector2 BlocksBot::SlotCentre(int slot) const {
    const FigureController* controller = game->figureControllers[static_cast<std::size_t>(slot)].Get();
    return controller ? controller->transform().position() : Vector2{};
}

Vector2 BlocksBot::TargetPoint() const {
    const auto offsets = Figures1010::Offsets(game->FigureAt(planned.slot), game->QuarterTurnsAt(planned.slot));
    // The first offset stands for the first brick, which is the one Act measures against when it
    // aims.
    const Vector2Int cell = planned.anchor + (offsets.empty() ? Vector2Int{} : offsets.front());
    // The cell's centre on the canvas, from the field's corners.
    const auto corners = game->fieldTransform->transform().GetWorldCorners();
    const Vector2 span = corners[2] - corners[0];
    // The position is in the field's own units and is scaled to the canvas: with a field 800 wide
    // that spans 400 on the canvas, a local x of 200 lands 100 to the right of the corner.
    const Vector2 local = game->GetBrickPosition(static_cast<Vector2>(cell));
    const Vector2 size = game->fieldTransform->transform().size();
    return {corners[0].x + span.x * local.x / size.x, corners[0].y + span.y * local.y / size.y};
}

bool BlocksBot::Plan(bool careless) {
    if (!(careless ? RandomPlacement(planned) : PlanBlocksPlacement(*game, planned))) return false;
    step = Step::Press;
    return true;
}

bool BlocksBot::Act() {
    switch (step) {
        case Step::Press:
            finger = SlotCentre(planned.slot);
            BotInput::Down(finger);
            step = Step::Lift;
            return false;
        case Step::Lift:
            finger.y += DragStart;
            BotInput::Move(finger);
            timer = liftTime;
            step = Step::Hold;
            return false;
        case Step::Hold: {
            // Aiming waits until the lift has settled, because it measures where the brick is now.
            // With 0.15 s to wait and frames of 0.06 s, the third call goes on.
            timer -= Time::deltaTime();
            if (timer > 0) return false;
            const FigureController* slot = game->figureControllers[static_cast<std::size_t>(planned.slot)].Get();
            const NumberedBrick* first = slot && !slot->bricks.empty() ? slot->bricks.front().Get() : nullptr;
            // Moves the finger by the brick's remaining error, so the gap between finger and
            // figure needs no separate figure. A brick at (300, 500) with its target at (340, 620)
            // shifts the finger by (40, 120).
            if (first) finger = finger + (TargetPoint() - first->transform().position());
            BotInput::Move(finger);
            step = Step::Release;
            return false;
        }
        case Step::Release:
            BotInput::Up(finger);
            step = Step::None;
            return true;
        case Step::None:
            return true;
    }
    return true;
}

}  // namespace quillet
