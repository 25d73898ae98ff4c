#pragma once
// Builders of the splash ("0_Splash") and title ("1_Title") scenes.
namespace quillet {

void RegisterShellScenes();

}  // namespace quillet
