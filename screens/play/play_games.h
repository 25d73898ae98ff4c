#pragma once
// Games the play scene hosts outside the selector's presets, by identifier (PlayManager::playGame). A
// layer above registers each one's builder; for a registered identifier the play scene builds that
// game's host in place of the selector, and the play-scene controller follows the host's game through
// the hosted-game contract as it follows the selector's.
#include <functional>
#include <string_view>

namespace quillet {

class CtrUI;
class GameHost;
class GameObject;

// Builds the host and its game under `layer`; the game's object holds "Board" (what the play camera
// frames) as every hosted game does.
using PlayGameBuilder = std::function<GameHost*(GameObject* layer, CtrUI& ui)>;

void RegisterPlayGame(std::string_view id, PlayGameBuilder builder);
// Null for an identifier nobody registered.
const PlayGameBuilder* FindPlayGame(std::string_view id);

}  // namespace quillet
