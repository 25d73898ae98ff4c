#pragma once
// The play scene ("3_Play"): the game selector showing the game played last under its camera, the top
// bar with the pause, palette and restart buttons and the rank, the interface controller and its pause
// and continue popups.
namespace quillet {

void BuildPlayScene();

}  // namespace quillet
