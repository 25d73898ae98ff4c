/*
 * Checks, reports and takes payments against the balances stored in GameData. A buyer tests
 * CanAfford, then either calls TellNotEnough or lets its completion call Charge, which makes no
 * check of its own and so relies on that order.
 */
#include "screens/shop/purchase.h"

#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "screens/common/panel_base.h"
#include "screens/currency/coin_gem.h"
#include "screens/overlay/currency_access.h"
#include "shell/flow/play_manager.h"
#include "shell/overlay_port.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {

int Balance(CostType currency) {
    switch (currency) {
        case CostType::Coin: return GameData::Coin();
        case CostType::Gem: return GameData::Gem();
        default: return 0;
    }
}

// The exact price is enough: 50 coins buy an item at 50. A kind other than coin or gem has balance
// 0, so a positive cost fails.
bool CanAfford(CostType currency, int cost) { return Balance(currency) >= cost; }

void TellNotEnough(CostType currency) {
    PlayManager* manager = World::HasCurrent() ? PlayManager::Instance() : nullptr;
    if (OverlayPort* overlay = manager ? manager->overlay() : nullptr)
        overlay->SetToast(tr(currency == CostType::Gem ? kNotEnoughGem : kNotEnoughCoin), 1.5f);
    if (auto* sounds = SoundManager::Instance()) sounds->PlayEffect(SoundList::sound_common_sfx_error);
}

GameObject* PopupParentFor(const Component& buyer) {
    if (auto* panel = buyer.gameObject().GetComponentInParent<PanelBase>())
        if (GameObject* parent = panel->gameObject().parent()) return parent;
    // Without a panel around the buyer, or with a panel that has no parent, the topmost ancestor
    // serves; a buyer with no parent gets its own object.
    GameObject* top = &buyer.gameObject();
    while (top->parent()) top = top->parent();
    return top;
}

void Charge(CostType currency, int cost) {
    if (currency == CostType::Coin) {
        GameData::SetCoin(GameData::Coin() - cost);  // the store refreshes the coin text
    } else if (currency == CostType::Gem) {
        GameData::SetGem(GameData::Gem() - cost);
        if (CoinGem* counters = OverlayCoinGem()) counters->SetGem();
    }
}

}  // namespace quillet
