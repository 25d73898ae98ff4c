/*
 * Tries each figure at each anchor on a scratch copy of the field and keeps the best placement. A
 * trial marks the figure's cells, counts full lines and contacts, then unmarks them, so the next
 * trial starts from the same board. The game itself is only read.
 */
#include "games/blocks1010/blocks_planner.h"

#include "games/blocks1010/blocks_rules.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/game_controller_1010.h"

#include <cstdint>
#include <vector>

namespace quillet {

namespace {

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
    // Cells are stored column by column: on a ten by ten field, (3, 4) is at 34. The cell must lie
    // inside the field; Taken checks that before it calls this.
    std::size_t Index(Vector2Int c) const { return static_cast<std::size_t>(c.x * size.y + c.y); }
    // Cells outside the field count as taken, which is what makes the field's edges score as
    // contacts.
    bool Taken(Vector2Int c) const {
        return c.x < 0 || c.y < 0 || c.x >= size.x || c.y >= size.y || taken[Index(c)] != 0;
    }
};

// Columns and rows are counted separately, so a brick that completes one of each counts as two
// lines.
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

// Leaves `best` untouched when it returns false.
bool PlanBlocksPlacement(const GameController1010& game, BlocksPlacement& best) {
    static Board board;  // kept between calls: planning a drop allocates nothing once grown
    board.Load(game);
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
                // The figure's own bricks are on the board by now and count too. A flat pair in
                // the open scores 2, one for each brick seeing the other; in the corner of an
                // empty field it scores 5, with three edges added.
                int contacts = 0;
                for (const Vector2Int o : offsets)
                    for (const Vector2Int d : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}})
                        contacts += board.Taken(anchor + o + d) ? 1 : 0;
                // Fits has shown that these cells were free, so writing zero restores the board
                // exactly.
                for (const Vector2Int o : offsets) board.taken[board.Index(anchor + o)] = 0;
                // Lines come first and contacts break ties. The comparisons are strict, so on a
                // full tie the earliest placement stays: lowest slot, then lowest x, then lowest
                // y.
                if (!found || lines > best.linesCleared || (lines == best.linesCleared && contacts > best.contacts)) {
                    best = {slot, anchor, lines, contacts};
                    found = true;
                }
            }
    }
    return found;
}

}  // namespace quillet
