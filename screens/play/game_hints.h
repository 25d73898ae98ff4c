#pragma once
// How to play each hosted game, in a line or two with a small moving picture: the play scene shows a
// game's hint the first time a player opens it, and the pause popup shows it again on request. Hints
// are data (assets/hints/GameHints.json) keyed by the game's identifier, so the play scene names no game.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// What the picture's hand shows: a press on the brick, a drag across, or a swipe down.
enum class HintGesture { Tap, Drag, Swipe };

struct GameHint {
    std::string game;  // the hosted game's identifier (HostedGame::GameId)
    std::vector<std::string> lines;
    HintGesture gesture = HintGesture::Tap;

    static constexpr std::size_t MaxLines = 2;
    static constexpr std::size_t MaxLineLength = 44;  // bytes, what the card shows at its type size; cut at a whole character
};

// The hints of `text`. An entry without a game or a line is dropped, and so is a second entry for a
// game, each with an error line; lines past the second and past MaxLineLength are cut, an unknown
// gesture reads as a tap. Nullopt when the text is no list of hints.
std::optional<std::vector<GameHint>> ParseGameHints(std::string_view text, std::string_view source);

// The hint of `game` from the asset file (read once), or null when it has none.
const GameHint* FindGameHint(std::string_view game);

}  // namespace quillet
