/*
 * Launches the pieces for a coin or gem grant, with a matching sound, and schedules the count-up
 * of the counter they fly to.
 */
#include "screens/currency/get_item_object.h"

#include "platform/engine/tween.h"
#include "screens/currency/coin_gem.h"
#include "shell/sound/sound_list.h"

namespace quillet {

void GetItemObject::GetItem(int value, Vector2 f) {
    const bool coins = itemGetType == ItemGetType::Coin;
    Launch(CurrencyPieceCount(value), f, coins ? SoundList::sound_common_sfx_coin : SoundList::sound_common_sfx_gem);
    // The count-up starts as the first pieces arrive.
    Tween::DelayedCall(this, CountUpDelay, [counter = counter, coins, value] {
        CoinGem* display = counter.Get();
        if (!display) return;
        if (coins)
            display->SetCoin(value);
        else
            display->SetGem(value);
    });
}

}  // namespace quillet
