/*
 * Each builder starts from one shared variant of the count-down definition, changes what sets its
 * game apart and hands it to BuildCountDownGame, which adds the controller through the function it
 * is given.
 */
#include "games/falling/falling_scene.h"

#include "core/state/game_ids.h"
#include "games/countdown/count_down_scene.h"
#include "games/falling/game_controller_2048_bricks.h"
#include "platform/engine/game_object.h"

namespace quillet {

namespace {

constexpr float CoinChance = 0.05f;

// One instance per controller type gives addController the plain function pointer it holds.
template <class Controller>
FallingGameController* AddController(GameObject& root) {
    return root.AddComponent<Controller>();
}

// Rows, fall speed and cell size keep the defaults of CountDownSceneDef, so a change there reaches
// these games too.
CountDownSceneDef Variant(std::string_view id, float speed) {
    CountDownSceneDef def;
    def.gameId = id;
    def.columnButtons = false;
    def.starCounter = false;
    def.speed = speed;
    def.coinProbability = CoinChance;
    return def;
}

}  // namespace

GameObject* Build2048BricksGame(GameObject* parent) {
    CountDownSceneDef def = Variant(GameIds::Bricks2048, 1.0f);
    def.addController = AddController<GameController_2048Bricks>;
    return BuildCountDownGame(parent, def);
}

GameObject* Build2048MoveGame(GameObject* parent) {
    CountDownSceneDef def = Variant(GameIds::Move2048, 1.6f);
    def.swipeSteering = true;
    def.addController = AddController<GameController_2048Move>;
    return BuildCountDownGame(parent, def);
}

GameObject* Build2048UpGame(GameObject* parent) {
    CountDownSceneDef def = Variant(GameIds::Up2048, 1.0f);
    // Variant switches the buttons off, so they are turned on again here.
    def.columnButtons = true;
    def.addController = AddController<GameController_2048Up>;
    return BuildCountDownGame(parent, def);
}

}  // namespace quillet
