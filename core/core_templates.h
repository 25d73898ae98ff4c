#pragma once
// Registers every template of the puzzle core as a resource: "NumberedBrick", "ThemePanel",
// "ThemePreview" and "ThemePaletteButton". The app calls it once at start-up, before any scene is built.
namespace quillet {

void RegisterCoreTemplates();

}  // namespace quillet
