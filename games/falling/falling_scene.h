#pragma once
// Builds the three falling-merge games on the count-down game's layout: a field of 5 × 8, coin chance
// 0.05 a merge. 2048Bricks: steered by presses on the columns at 1.0 row/s. 2048Move: steered by
// swipes at 1.6 rows/s. 2048Up: steered by presses at 1.0 row/s, with the column buttons.
namespace quillet {

class GameObject;

GameObject* Build2048BricksGame(GameObject* parent);
GameObject* Build2048MoveGame(GameObject* parent);
GameObject* Build2048UpGame(GameObject* parent);

}  // namespace quillet
