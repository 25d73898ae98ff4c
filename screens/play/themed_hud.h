#pragma once
// The play scene's controls take the hosted game's theme, as the game's own column buttons do: a
// plate in the theme's field colour under an icon or a text in the theme's text colour. The theme
// draws its board the same way, so every control reads on every theme and the bar looks like part
// of the game rather than of the home screen. Over a game that draws a screen of its own
// (HostedGame::OwnHudColors) they take that game's colours instead, fixed, whatever the theme.
#include "core/contract/hosted_game.h"
#include "platform/engine/math.h"

#include <optional>

namespace quillet {

class Button;
class GameObject;
class Graphic;

namespace themed {

// The width of the column that holds the board and its controls: in a landscape window the bar and
// the arrows stay beside the board instead of going to the window's far corners.
inline constexpr float ColumnWidth = 1080;

// `graphic` takes the theme's field colour (a plate) or its text colour, now and on every theme change;
// with a game's `own` colours, those.
void Plate(Graphic& graphic, const std::optional<HudColors>& own = std::nullopt);
void Ink(Graphic& graphic, float alpha = 1, const std::optional<HudColors>& own = std::nullopt);
// A round button made by screen::IconButton (or the palette button): its face a plate, its icon ink.
void RoundButton(GameObject& button, const std::optional<HudColors>& own = std::nullopt);

// A full-height column of ColumnWidth centred in `parent`.
GameObject* Column(GameObject* parent, const char* name);

}  // namespace themed
}  // namespace quillet
