#pragma once
// Counting a finished game into the statistics, once per game, whichever screen it ends on.
//
// A game that ends on the result screen (after its continue offer was declined, or after the one
// continue it had) is counted when the result screen opens: one more game in the session, its stars
// into the session's star count and into the stored running total (saved at once), the session's
// gains into the lifetime statistics (GameData::SaveData), and its score into its game's statistics.
// A game that ends on its own game-over panel is counted there, into its game's statistics only: the
// lifetime statistics have always counted the games that reach the result screen.
//
// A game the player leaves for a new one (NEW GAME, restart) before it is over is not counted: only
// games played to their end are.
#include <string_view>

namespace quillet {

class PlayManager;

void CountResultGame(PlayManager& session);
void CountPanelGame(std::string_view gameId, int score);

}  // namespace quillet
