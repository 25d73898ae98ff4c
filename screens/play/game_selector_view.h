#pragma once
// The play scene's game selector and what it shows over the game: the arrows either side of the field,
// one dot per game under the top bar, the field blocker, the price and unlock buttons of a locked game,
// the game-over panel of the games that end on it, and the restart button in the top bar.
namespace quillet {

class GameObject;
class GameSelector;

// The selector on `canvas`, hosting the games of the preset list; the games are built under the
// returned selector's gameParent. `topBar` receives the restart button.
GameSelector* BuildGameSelector(GameObject* canvas, GameObject* topBar);

}  // namespace quillet
