#pragma once
// One registration function per group of built-in art, each in its own file.
#include "platform/art/art_library.h"

namespace quillet {

// "brick", "brick_glow", "brick_overlay10", "badge_zero", "star_badge_2".."star_badge_6", "column_bg"
void RegisterBrickArt(ArtLibrary& library);
// "star", "coin", "token", "gem", "ribbon", "flash"
void RegisterRewardArt(ArtLibrary& library);
// panels, buttons, bars, toggles, spinner, the test banner
void RegisterWidgetArt(ArtLibrary& library);
// "arrow_left", "arrow_right", "arrow_down", "hand_cursor"
void RegisterPointerArt(ArtLibrary& library);
// play-control icons: pause, play, home, replay, close, check, back, exit, lock, sound, music, ...
void RegisterControlIcons(ArtLibrary& library);
// menu icons: trophy, shop, ranking, profile, games, social, ...
void RegisterMenuIcons(ArtLibrary& library);
// "logo", "app_icon", "title_art"
void RegisterLogoArt(ArtLibrary& library);

}  // namespace quillet
