#pragma once
// The games the profile page keeps statistics for, in the order it lists them, with the name the
// player reads for each: the ten number puzzles and the ball shooter.
#include <span>
#include <string_view>

namespace quillet {

struct StatGame {
    std::string_view id;  // the hosted game's identifier (HostedGame::GameId)
    std::string_view title;  // English, marked for the catalogue: shown through tr
};

std::span<const StatGame> StatGames();

}  // namespace quillet
