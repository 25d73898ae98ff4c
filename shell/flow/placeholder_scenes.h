#pragma once
// Stand-ins for the home, play and result scenes until their screens exist: the canvas, the
// background and the scene's title, so the flow splash → title → home runs end to end.
namespace quillet {

void RegisterPlaceholderScenes();

}  // namespace quillet
