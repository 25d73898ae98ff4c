#pragma once
// What the overlay forwards to the currency counter and the fly-in effects it holds. The shop's
// components (CoinGem, GetStars, GetCoins_Game) implement these; a slot left empty is skipped.
#include "platform/engine/math.h"

namespace quillet {

// The coin and gem counters (CoinGem).
class CoinTextHolder {
public:
    virtual ~CoinTextHolder() = default;
    // Shows the stored coin balance at once.
    virtual void SetCoin() = 0;
};

// The star fly-in (GetStars).
class StarsFlyInHolder {
public:
    virtual ~StarsFlyInHolder() = default;
    virtual void GetItemStars(int value, Vector2 firstPos) = 0;
};

// The in-game coin fly-in (GetCoins_Game).
class GameCoinsFlyInHolder {
public:
    virtual ~GameCoinsFlyInHolder() = default;
    virtual void GetItemCoins_Game(int value, Vector2 firstPos) = 0;
};

}  // namespace quillet
