#pragma once
// Emitters that only show something arriving and change no balance: the count-down game's stars
// flying to their counter, and in-game coins. Both fly more pieces than a currency grant and play
// the gem sound.
#include "screens/currency/fly_in_emitter.h"
#include "screens/currency/fly_in_types.h"

namespace quillet {

class GetStarsObject final : public FlyInEmitter {
public:
    StarsGetType starsGetType = StarsGetType::Stars;
    void GetStars(int value, Vector2 f);
};

class GetCoins_GameObject final : public FlyInEmitter {
public:
    Coins_GameGetType coins_GameGetType = Coins_GameGetType::Coins_Game;
    void GetCoins_Game(int value, Vector2 f);
};

}  // namespace quillet
