#pragma once
// The play scene ("3_Play"): the count-down game under its camera, the top bar with the pause and
// palette buttons and the rank, the interface controller and its pause and continue popups.
namespace quillet {

void BuildPlayScene();

}  // namespace quillet
