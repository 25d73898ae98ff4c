#pragma once
// Kinds of the fly-in effects and how many pieces a grant flies.
namespace quillet {

enum class ItemGetType { Coin = 0, Gem = 1 };
enum class StarsGetType { Stars = 0 };
enum class Coins_GameGetType { Coins_Game = 0 };

// Coins and gems: 3 pieces up to 10, 5 up to 50, 7 up to 100, 9 up to 300, 11 up to 500, 13 up to
// 1000, 20 above.
int CurrencyPieceCount(int value);
// Stars and in-game coins: 3 up to 10, 5 up to 50, 10 up to 100, 15 up to 150, 20 up to 200, 25 from
// 251 to 300, and 30 for every other value (201 to 250 included).
int PicturePieceCount(int value);

}  // namespace quillet
