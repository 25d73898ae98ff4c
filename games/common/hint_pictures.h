#pragma once
// The how-to-play pictures of the number games, each the game's own move drawn with its pieces.
namespace quillet {

class GameObject;

namespace hint_pictures {
void ColumnDrop(GameObject& stage);    // the falling games: a brick drops down a column onto its equal
void PathMove(GameObject& stage);      // path-lines: a brick travels over free cells
void TapMerge(GameObject& stage);      // get-11: the tapped brick takes in its equal neighbour
void DragAndTurn(GameObject& stage);   // merged: the piece turns and goes onto the field
void RingDrop(GameObject& stage);      // rings: a ring drops into a free cell
void FigurePlaced(GameObject& stage);  // 10 × 10: a figure fills the gap of a row
}  // namespace hint_pictures

}  // namespace quillet
