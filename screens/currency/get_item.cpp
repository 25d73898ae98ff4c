/*
 * Passes currency grants to their fly-in emitters, skipping an emitter that is not set. Coins and
 * gems are also added to the stored balance, while stars and in-game coins just fly here.
 */
#include "screens/currency/get_item.h"

#include "screens/currency/get_item_object.h"
#include "screens/currency/picture_fly_ins.h"
#include "profile/game_data.h"

#include <limits>

namespace quillet {
namespace {

// Grants have no cap of their own; a sum past the largest int stays at the largest.
int AddGrant(int balance, int value) {
    // Compared by subtraction so the test itself cannot overflow: for a value of 100 the limit is
    // 2147483547, and any balance above that gives 2147483647.
    if (value > 0 && balance > std::numeric_limits<int>::max() - value) return std::numeric_limits<int>::max();
    return balance + value;
}

}  // namespace

void GetItem::GetCoin(int value, Vector2 firstPos) {
    // Stored before the flight starts, so the grant counts even without an emitter.
    GameData::SetCoin(AddGrant(GameData::Coin(), value));
    if (GetItemObject* emitter = _itemCoin.Get()) emitter->GetItem(value, firstPos);
}

void GetItem::GetGem(int value, Vector2 firstPos) {
    GameData::SetGem(AddGrant(GameData::Gem(), value));
    if (GetItemObject* emitter = _itemGem.Get()) emitter->GetItem(value, firstPos);
}

void GetStars::GetItemStars(int value, Vector2 firstPos) {
    if (GetStarsObject* emitter = _itemStars.Get()) emitter->GetStars(value, firstPos);
}

void GetCoins_Game::GetItemCoins_Game(int value, Vector2 firstPos) {
    if (GetCoins_GameObject* emitter = _itemCoins_Game.Get()) emitter->GetCoins_Game(value, firstPos);
}

}  // namespace quillet
