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

#include <algorithm>
#include <array>
#include <vector>

namespace quillet {

namespace {

constexpr int LookupInterval = 30;
constexpr float DragStart = 24;  // reference units the finger moves first, past the drag threshold

// A copy of the field's occupancy, with a figure placed on it.
struct Board {
    Vector2Int size;
    std::vector<std::uint8_t> taken;

    explicit Board(const GameController1010& game) : size(game.bricksCount) {
        taken.assign(static_cast<std::size_t>(size.x * size.y), 0);
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y) taken[Index({x, y})] = game.IsOccupied({x, y}) ? 1 : 0;
    }
    std::size_t Index(Vector2Int c) const { return static_cast<std::size_t>(c.x * size.y + c.y); }
    bool Taken(Vector2Int c) const {
        return c.x < 0 || c.y < 0 || c.x >= size.x || c.y >= size.y || taken[Index(c)] != 0;
    }
};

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

GameController1010* BlocksBot::Game() {
    if (auto* known = game.Get()) return known;
    if (framesUntilLookup-- > 0) return nullptr;
    framesUntilLookup = LookupInterval;
    game = World::Current().FindObjectOfType<GameController1010>();
    phase = Phase::Waiting;
    if (game) playedInGame = 0;
    return game.Get();
}

bool BlocksBot::BestPlacement(const GameController1010& game, Placement& best) {
    Board board(game);
    bool found = false;
    for (int slot = 0; slot < game.SlotCount(); ++slot) {
        const auto offsets = Figures1010::Offsets(game.FigureAt(slot), game.QuarterTurnsAt(slot));
        if (offsets.empty()) continue;
        for (int x = 0; x < board.size.x; ++x)
            for (int y = 0; y < board.size.y; ++y) {
                const Vector2Int anchor{x, y};
                if (!BlocksRules::Fits(board.size, anchor, offsets, [&](Vector2Int c) { return board.Taken(c); })) continue;
                for (const Vector2Int o : offsets) board.taken[board.Index(anchor + o)] = 1;
                const int lines = FullLines(board);
                int contacts = 0;
                for (const Vector2Int o : offsets)
                    for (const Vector2Int d : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}})
                        contacts += board.Taken(anchor + o + d) ? 1 : 0;
                for (const Vector2Int o : offsets) board.taken[board.Index(anchor + o)] = 0;
                if (!found || lines > best.linesCleared || (lines == best.linesCleared && contacts > best.contacts)) {
                    best = {slot, anchor, lines, contacts};
                    found = true;
                }
            }
    }
    return found;
}

bool BlocksBot::RandomPlacement(const GameController1010& game, Placement& placement) {
    std::vector<Placement> options;
    for (int slot = 0; slot < game.SlotCount(); ++slot) {
        const auto offsets = Figures1010::Offsets(game.FigureAt(slot), game.QuarterTurnsAt(slot));
        if (offsets.empty()) continue;
        for (int x = 0; x < game.bricksCount.x; ++x)
            for (int y = 0; y < game.bricksCount.y; ++y)
                if (BlocksRules::Fits(game.bricksCount, {x, y}, offsets, [&](Vector2Int c) { return game.IsOccupied(c); }))
                    options.push_back({slot, {x, y}, 0, 0});
    }
    if (options.empty()) return false;
    placement = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(random)];
    return true;
}

Vector2 BlocksBot::SlotCentre(const GameController1010& game, int slot) const {
    const FigureController* controller = game.figureControllers[static_cast<std::size_t>(slot)].Get();
    return controller ? controller->transform().position() : Vector2{};
}

Vector2 BlocksBot::TargetPoint(const GameController1010& game) const {
    const auto offsets = Figures1010::Offsets(game.FigureAt(planned.slot), game.QuarterTurnsAt(planned.slot));
    const Vector2Int cell = planned.anchor + (offsets.empty() ? Vector2Int{} : offsets.front());
    // The cell's centre on the canvas, from the field's corners.
    const auto corners = game.fieldTransform->transform().GetWorldCorners();
    const Vector2 span = corners[2] - corners[0];
    const Vector2 local = game.GetBrickPosition(static_cast<Vector2>(cell));
    const Vector2 size = game.fieldTransform->transform().size();
    return {corners[0].x + span.x * local.x / size.x, corners[0].y + span.y * local.y / size.y};
}

void BlocksBot::Update() {
    GameController1010* current = Game();
    if (!current) return;
    if (!seeded) {
        random.seed(seed);
        seeded = true;
    }
    if (!current->CanPlay()) {
        // A drag cut short by the end of the game is let go where it is.
        if (phase == Phase::Pressed || phase == Phase::Lifted || phase == Phase::Moved) BotInput::Up(finger);
        phase = Phase::Waiting;
        return;
    }
    timer -= Time::deltaTime();
    switch (phase) {
        case Phase::Waiting:
            phase = Phase::Thinking;
            timer = thinkTime;
            return;
        case Phase::Thinking: {
            if (timer > 0) return;
            const float careless = std::min(1.0f, tiring * static_cast<float>(playedInGame));
            const bool randomly = std::uniform_real_distribution<float>(0, 1)(random) < careless;
            if (!(randomly ? RandomPlacement(*current, planned) : BestPlacement(*current, planned))) {
                phase = Phase::Waiting;
                return;
            }
            finger = SlotCentre(*current, planned.slot);
            BotInput::Down(finger);
            phase = Phase::Pressed;
            return;
        }
        case Phase::Pressed:
            finger.y += DragStart;
            BotInput::Move(finger);
            phase = Phase::Lifted;
            timer = liftTime;
            return;
        case Phase::Lifted: {
            if (timer > 0) return;
            const FigureController* slot = current->figureControllers[static_cast<std::size_t>(planned.slot)].Get();
            const NumberedBrick* first = slot && !slot->bricks.empty() ? slot->bricks.front().Get() : nullptr;
            if (first) finger = finger + (TargetPoint(*current) - first->transform().position());
            BotInput::Move(finger);
            phase = Phase::Moved;
            return;
        }
        case Phase::Moved:
            BotInput::Up(finger);
            ++played;
            ++playedInGame;
            phase = Phase::Waiting;
            return;
    }
}

}  // namespace quillet
