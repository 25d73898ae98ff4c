#pragma once
// The home scene ("2_Home"): the home layer (profile widget, logo, best score and rank, play and
// menu buttons), the four panels, the settings sheet and the start panel, under one canvas.
namespace quillet {

void BuildHomeScene();

}  // namespace quillet
