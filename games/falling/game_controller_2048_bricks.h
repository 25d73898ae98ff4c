#pragma once
// The falling-merge games played the classic way, on the count-down game's loop: bricks carry powers
// of two (2, 4, 8 or 16 when new), an area of k bricks multiplies its target by the power of two
// nearest k and scores the new number, a new game starts with 2¹ … 2⁵ in random order along the bottom
// row, and the brick keeps to whole rows as it falls. The score stays in the game's own state: these
// games end on their host's game-over panel, never on the result screen, and offer no continue.
//
// GameController_2048Move is the same game (its scene steers it by swipes and lets it fall faster);
// GameController_2048Up adds the column buttons and brings each brick in a random column.
#include "games/countdown/game_controller_countdown.h"

namespace quillet {

class GameController_2048Bricks : public GameController_CountDown {
public:
    GameController_2048Bricks();

    bool EndsOnResult() const override { return false; }
    bool CanContinue() const override { return false; }
    int Stars() const override { return 0; }

protected:
    int DrawNumber() const override;
    int ColorIndexOf(int number) const override;
    int MergedNumberOf(int number, int areaSize) const override;
    int MergeScoreOf(int mergedNumber, int areaSize) const override;
    void SpawnStartingBricks() override;
    NumberCheck StoredNumberCheck() const override;
};

class GameController_2048Move : public GameController_2048Bricks {};

class GameController_2048Up : public GameController_2048Bricks {
protected:
    // A random column; when its top cell is taken the next, then the one after (wrapping). Still taken
    // there: the game is over.
    Vector2Int NextBrickCell() override;
};

}  // namespace quillet
