#pragma once
// Builds the brick-breaker game of the play scene: the world-space board under the play camera with
// its physics, walls and triggers, the rows, the launcher with its aim line, the mode's HUD (turn,
// score, best) and the return-ball button, and registers the templates its pools copy.
#include "platform/engine/math.h"
#include "profile/game_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class CtrGame;
class GameObject;
struct HudColors;

struct BreakerSceneDef {
    // One picture per ball skin, in skin order (the skin chosen in the profile picks one).
    std::vector<std::string> ballSkinArt{"breaker_dot"};
    // Where the play scene's controller writes the counters it shows for this mode.
    int best = 0;
};

// The game "breaker" as a child of `parent`, stretched over it, with its board "Board"; returns its
// controller.
CtrGame* BuildBreakerGame(GameObject* parent, const BreakerSceneDef& def);

// The colours of the host's controls over the mode's dark screen: plates of the field's navy a shade
// lighter, under the light ink of the mode's own counters.
HudColors BreakerHudColors();
// The blocks' colours, from the fewest hits left to the most.
const std::vector<Color>& BlockRamp();
// The colour of the points written on a block.
Color BlockPointsColor();
// The mode's how-to-play picture: an aimed volley rising to a row of blocks.
void BreakerHintPicture(GameObject& stage);

// Names of the objects the play scene and the bots look for.
namespace BreakerNames {
inline constexpr std::string_view Game = SavedMode::BrickBreaker;
inline constexpr const char* Board = "Board";
// Below the game's object.
inline constexpr const char* Turn = "Board/Hud/Turn";
inline constexpr const char* Score = "Board/Hud/Score/Value";
inline constexpr const char* BallCount = "Board/BallCount";
inline constexpr const char* ReturnBall = "ReturnBallButton";
}  // namespace BreakerNames

}  // namespace quillet
