#pragma once
// Builds the count-down game into a parent rectangle: the backdrop, the field of five columns with
// their backgrounds and landing strips, the falling bricks, the next-brick preview, the score and
// star counters, and the five column buttons under the field. The play scene hosts it.
#include "core/state/game_ids.h"

#include <string_view>

namespace quillet {

class FallingGameController;
class GameObject;

// The scene values of the game, for a phone-shaped canvas of 1080 × 1920.
struct CountDownSceneDef {
    std::string_view gameId = GameIds::CountDown;  // the game object's name
    bool columnButtons = true;
    bool starCounter = true;
    bool swipeSteering = false;  // steered by swipes over the field instead of presses on its columns
    // Adds the game's controller to its object (a count-down controller when unset).
    FallingGameController* (*addController)(GameObject& root) = nullptr;
    int rows = 8;
    float speed = 1.2f;            // rows per second while steering
    float fallSpeed = 30.0f;       // rows per second once dropped
    float coinProbability = 0.1f;  // per merge into an ordinary brick
    float cellSize = 176;          // reference units
};

// The brick template of the game (the shared numbered brick with the game's slide time).
inline constexpr std::string_view CountDownBrickResource = "CountDownBrick";
inline constexpr float CountDownSlideTime = 0.08f;  // seconds per cell
// One column background (a Brick with its image).
inline constexpr std::string_view CountDownColumnResource = "CountDownColumn";

// Registers the game's templates, effects and pictures; harmless to call again.
void RegisterCountDownResources();

// The game under `parent`, stretched over it; the returned object carries the game's controller
// (GameController_CountDown unless `def` adds another) and is named after the game. The landing
// strips are the count-down game's only. Registers the resources first.
GameObject* BuildCountDownGame(GameObject* parent, const CountDownSceneDef& def = {});

// The play scene with only the game in it: a canvas and BuildCountDownGame.
void BuildCountDownPlayScene();
// Registers BuildCountDownPlayScene as "3_Play" unless a builder is registered under that name;
// true when it registered.
bool RegisterCountDownPlayScene();

}  // namespace quillet
