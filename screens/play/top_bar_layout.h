#pragma once
// Where the play scene's top bar puts its controls, in reference units: x from the centre of the
// board's column, y from the bar's top edge. The pause, palette and restart buttons stand at the left
// and the rank at the right; between them stand two lines, the selector's game dots over the token
// balance, together as tall as the buttons beside them. Under the pause button, at the bar's left edge
// and clear of every game's score row (whose right end holds a game's next pieces), stand the undo
// button and the move-hint button under it; at its right edge under the rank, the daily challenge's
// switch.
#include "platform/engine/math.h"

namespace quillet::top_bar {

inline constexpr float MiddleX = 100;  // the centre of the room between the restart button and the rank
inline constexpr float DotsY = -42;
inline constexpr float TokensY = -114;
inline constexpr Vector2 TokensSize{250, 72};
// From the bar's top-left corner.
inline constexpr Vector2 UndoAt{85, -250};
inline constexpr Vector2 MoveHintAt{85, -390};
// From the bar's top-right corner.
inline constexpr Vector2 DailyAt{-60, -250};

}  // namespace quillet::top_bar
