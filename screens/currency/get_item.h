#pragma once
// The overlay's fly-in effects as the screens call them. A coin or gem grant adds to the stored
// balance at once and then shows the pieces flying in; the star and in-game coin fly-ins only show.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "screens/currency/currency_holders.h"

namespace quillet {

class GetItemObject;
class GetStarsObject;
class GetCoins_GameObject;

class GetItem final : public Component {
public:
    Ref<GetItemObject> _itemCoin;
    Ref<GetItemObject> _itemGem;

    void GetCoin(int value, Vector2 firstPos);
    void GetGem(int value, Vector2 firstPos);
};

class GetStars final : public Component, public StarsFlyInHolder {
public:
    Ref<GetStarsObject> _itemStars;
    void GetItemStars(int value, Vector2 firstPos) override;
};

class GetCoins_Game final : public Component, public GameCoinsFlyInHolder {
public:
    Ref<GetCoins_GameObject> _itemCoins_Game;
    void GetItemCoins_Game(int value, Vector2 firstPos) override;
};

}  // namespace quillet
