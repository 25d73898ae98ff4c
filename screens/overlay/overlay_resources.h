#pragma once
// Registers the templates of the overlay layer: "CommonUI" (the overlay above every scene) with the
// currency pieces its fly-ins take from their pools, and "LoadingAnim" (the title screen's spinner).
namespace quillet {

void RegisterOverlayResources();

}  // namespace quillet
