/*
 * Plans one drop and plays it as a drag spread over several calls. Planning reads the field and
 * slots and stores a slot and an anchor in `planned`; Act then takes `step` through Press, Lift,
 * Hold and Release, sending the finger through BotInput. `finger` keeps the last point sent, so
 * each move starts from it and the release happens where the last move ended. Ready ends a drag
 * early when the game cannot be played. FindGame must have found a game before the other methods
 * run, as they use `game` without a test.
 */
#include "games/blocks1010/blocks_bot.h"

#include "core/bricks/numbered_brick.h"
#include "core/input/bot_input.h"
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

// A copy of the field's occupancy, with a figure placed on it.
struct Board {
    Vector2Int size;
    std::vector<std::uint8_t> taken;

    // Copies the game's field; the storage is kept for the next copy.
    void Load(const GameController1010& game) {
        size = game.bricksCount;
        taken.assign(static_cast<std::size_t>(size.x * size.y), 0);
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y) taken[Index({x, y})] = game.IsOccupied({x, y}) ? 1 : 0;
    }
    // Cells are stored column by column: on a 10 × 10 field {2, 3} is at 2 * 10 + 3 = 23.
    std::size_t Index(Vector2Int c) const { return static_cast<std::size_t>(c.x * size.y + c.y); }
    bool Taken(Vector2Int c) const {
        // The bounds tests must come before Index, as a cell outside has no place in the vector.
        // Counting it as taken is what makes the field's edges score as contacts.
        return c.x < 0 || c.y < 0 || c.x >= size.x || c.y >= size.y || taken[Index(c)] != 0;
    }
};

// Counts lines, not cells, so a full column and a full row that cross give two.
int FullLines(const Board& board) {
    int lines = 0;
    for (int x = 0; x < board.size.x; ++x) {
        bool full = true;
        for (int y = 0; y < board.size.y && full; ++y) full = board.Taken({x, y});
        lines += full ? 1 : 0;
    }
    for (int y = 0; y < board.size.y; ++y) {
        bool full = true;
        for (int x = 0; x < board.size.x && full; ++x) full = board.Taken({x, y});
        lines += full ? 1 : 0;
    }
    return lines;
}

}  // namespace

HostedGame* BlocksBot::FindGame() {
    game = World::Current().FindObjectOfType<GameController1010>();
    // A drag planned in an earlier game must not go on in this one.
    step = Step::None;
    return game.Get();
}

// The finger is down only from Lift to Release. In Press nothing has been sent yet, so there the
// plan is dropped without an Up.
bool BlocksBot::Ready() {
    if (game->CanPlay()) return true;
    // A drag cut short by the end of the game or a pause is let go where it is.
    if (step == Step::Lift || step == Step::Hold || step == Step::Release) BotInput::Up(finger);
    step = Step::None;
    return false;
}

// Tries each slot at each anchor by laying the figure on the copy, scoring it and taking it off
// again. `best` is left untouched when nothing fits.
bool BlocksBot::BestPlacement(const GameController1010& game, Placement& best) {
    static Board board;  // kept between calls: planning a drop allocates nothing once grown
    board.Load(game);
    bool found = false;
    for (int slot = 0; slot < game.SlotCount(); ++slot) {
        const auto offsets = Figures1010::Offsets(game.FigureAt(slot), game.QuarterTurnsAt(slot));
        // Fits accepts an empty list at every anchor, so a slot without offsets has to be skipped
        // here.
        if (offsets.empty()) continue;
        for (int x = 0; x < board.size.x; ++x)
            for (int y = 0; y < board.size.y; ++y) {
                const Vector2Int anchor{x, y};
                if (!BlocksRules::Fits(board.size, anchor, offsets, [&](Vector2Int c) { return board.Taken(c); })) continue;
                for (const Vector2Int o : offsets) board.taken[board.Index(anchor + o)] = 1;
                // Lines are counted while the figure lies on the board, so those it completes are
                // included.
                const int lines = FullLines(board);
                int contacts = 0;
                // The figure's own bricks are on the board too, so joins between them count. Two
                // bricks side by side in the corner of an empty field score 5: one for each other
                // (2), two at the bottom edge and one at the side. The own joins are the same at
                // every anchor, but they favour larger figures when lines are equal.
                for (const Vector2Int o : offsets)
                    for (const Vector2Int d : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}})
                        contacts += board.Taken(anchor + o + d) ? 1 : 0;
                // Writing 0 restores the board exactly, because Fits accepted only free cells.
                for (const Vector2Int o : offsets) board.taken[board.Index(anchor + o)] = 0;
                // The comparisons are strict, so on a full tie the first one found stays: lowest
                // slot, then lowest x, then lowest y.
                if (!found || lines > best.linesCleared || (lines == best.linesCleared && contacts > best.contacts)) {
                    best = {slot, anchor, lines, contacts};
                    found = true;
                }
            }
    }
    return found;
}

// Draws evenly from all fitting pairs of slot and anchor, so a figure with more places to go is
// picked more often.
bool BlocksBot::RandomPlacement(Placement& placement) {
    static std::vector<Placement> options;  // kept between calls, as the board in BestPlacement
    options.clear();
    // The upper bound, one entry per slot and cell: 3 slots on 10 × 10 make 300.
    options.reserve(static_cast<std::size_t>(game->SlotCount() * game->bricksCount.x * game->bricksCount.y));
    for (int slot = 0; slot < game->SlotCount(); ++slot) {
        const auto offsets = Figures1010::Offsets(game->FigureAt(slot), game->QuarterTurnsAt(slot));
        if (offsets.empty()) continue;
        for (int x = 0; x < game->bricksCount.x; ++x)
            for (int y = 0; y < game->bricksCount.y; ++y)
                if (BlocksRules::Fits(game->bricksCount, {x, y}, offsets, [&](Vector2Int c) { return game->IsOccupied(c); }))
                    options.push_back({slot, {x, y}, 0, 0});
    }
    // Must return before the draw: with no options, size() - 1 would wrap round to a huge index.
    if (options.empty()) return false;
    placement = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(random)];
    return true;
}

Vector2 BlocksBot::SlotCentre(int slot) const {
    const FigureController* controller = game->figureControllers[static_cast<std::size_t>(slot)].Get();
    return controller ? controller->transform().position() : Vector2{};
}

Vector2 BlocksBot::TargetPoint() const {
    const auto offsets = Figures1010::Offsets(game->FigureAt(planned.slot), game->QuarterTurnsAt(planned.slot));
    // The point is wanted for the first brick, whose offset from the anchor need not be zero.
    const Vector2Int cell = planned.anchor + (offsets.empty() ? Vector2Int{} : offsets.front());
    // The cell's centre on the canvas, from the field's corners.
    const auto corners = game->fieldTransform->transform().GetWorldCorners();
    const Vector2 span = corners[2] - corners[0];
    const Vector2 local = game->GetBrickPosition(static_cast<Vector2>(cell));
    const Vector2 size = game->fieldTransform->transform().size();
    // Turns the position inside the field into a share of its size and applies that to the span
    // between opposite corners, so a scaled field works too. At 247.5 of a 990 wide field, with
    // corners at 100 and 595, x is 100 + 495 * 0.25 = 223.75.
    return {corners[0].x + span.x * local.x / size.x, corners[0].y + span.y * local.y / size.y};
}

bool BlocksBot::Plan(bool careless) {
    // `step` changes only when a placement was found.
    if (!(careless ? RandomPlacement(planned) : BestPlacement(*game, planned))) return false;
    step = Step::Press;
    return true;
}

// Does one step per call and returns true once the drag is over.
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
            timer -= Time::deltaTime();
            if (timer > 0) return false;
            const FigureController* slot = game->figureControllers[static_cast<std::size_t>(planned.slot)].Get();
            // If the slot has lost its bricks during the hold, the finger stays put and is
            // released there.
            const NumberedBrick* first = slot && !slot->bricks.empty() ? slot->bricks.front().Get() : nullptr;
            // Moves the finger by the gap the brick still has to cover, so the lift height need
            // not be known: a brick at {300, 500} with its target at {420, 900} moves the finger
            // by {120, 400}. The figure must have settled by now, or the gap would be measured
            // wrongly.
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
