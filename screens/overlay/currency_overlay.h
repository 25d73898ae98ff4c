#pragma once
// The overlay's currency parts: the coin and gem counters along the top, the coin and gem fly-ins
// landing on them, and the star and in-game coin fly-ins. Built into the overlay when it is made.
#include <string_view>

namespace quillet {

class CommonUI;
class GameObject;

// Piece templates of the fly-ins (resources, and keys of their object pools).
inline constexpr std::string_view kCoinPiece = "Currency/CoinPiece";
inline constexpr std::string_view kGemPiece = "Currency/GemPiece";
inline constexpr std::string_view kStarPiece = "Currency/StarPiece";
inline constexpr std::string_view kGameCoinPiece = "Currency/GameCoinPiece";

// Registers the four piece templates.
void RegisterCurrencyPieces();

// Builds the parts under `overlayRoot`, below the overlay's own toast, spinner and fade, and hands
// them to `overlay` (_CoinGem, _GetItem, _GetStars, _GetCoins_Game).
void BuildCurrencyOverlay(GameObject* overlayRoot, CommonUI& overlay);

}  // namespace quillet
