#pragma once
// The result scene ("4_Result"): score, stars, best score with the new-best ribbon, level and
// experience bar, the coin award, and the home, play-again and replay buttons.
namespace quillet {

void BuildResultScene();

}  // namespace quillet
