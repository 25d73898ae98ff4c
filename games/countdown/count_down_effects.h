#pragma once
// The count-down game's effect templates, registered by resource name: "StarVFX" (a burst with a
// star popping out of it), "StarVFX_1" to "StarVFX_5" (one more star flying out each, in its own
// direction) and "CoinVFX" (a coin rising with a twinkle). Each animates itself from the moment it is
// built; the game destroys it 1.5 s later.
namespace quillet {

class ArtLibrary;

inline constexpr const char* CountDownStarEffect = "StarVFX";
inline constexpr const char* CountDownCoinEffect = "CoinVFX";

// Adds the pictures the count-down screen draws with: "countdown_landing_strip", "countdown_twinkle".
void RegisterCountDownArt(ArtLibrary& library);
// Registers the effect templates (and their pictures); harmless to call again.
void RegisterCountDownEffects();

}  // namespace quillet
