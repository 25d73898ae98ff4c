#pragma once
// Carries a profile kept before per-game statistics into the per-game keys, once (GameStatsStore's
// MigratedKey marks it done; a game that already has a record keeps it).
//
// What older profiles hold and what comes over:
//   - the best score of every number puzzle: its stored game's top score, and for the count-down
//     game also "BestScore"; the ball shooter's "BestScore_Breaker";
//   - games played: "CountPlay" counted only games that reached the result screen, the count-down
//     game's and the ball shooter's together. It goes to whichever of the two shows play (a best
//     score, or for the ball shooter blocks broken); when both do, the split is unknown and neither
//     gets it. The other puzzles' games were never counted;
//   - no single scores were kept: averages and the recent scores start with the next game.
namespace quillet {

void MigrateGameStats();

}  // namespace quillet
