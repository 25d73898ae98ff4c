#pragma once
// The coin or gem emitter: flies pieces to its counter and, 0.8 s after the grant, counts the
// counter up by the value granted.
#include "screens/currency/fly_in_emitter.h"
#include "screens/currency/fly_in_types.h"

namespace quillet {

class CoinGem;

class GetItemObject final : public FlyInEmitter {
public:
    static constexpr float CountUpDelay = 0.8f;

    ItemGetType itemGetType = ItemGetType::Coin;
    Ref<CoinGem> counter;

    void GetItem(int value, Vector2 f);
};

}  // namespace quillet
