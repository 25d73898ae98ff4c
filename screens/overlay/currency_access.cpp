/*
 * Finds the overlay's counters and coin and gem fly-ins by going from the session manager to its
 * CommonUI and casting the stored component. Each step may come up empty, and the result is then
 * null.
 */
#include "screens/overlay/currency_access.h"

#include "platform/engine/world.h"
#include "screens/currency/coin_gem.h"
#include "screens/currency/get_item.h"
#include "screens/overlay/common_ui.h"
#include "shell/flow/play_manager.h"

namespace quillet {
namespace {

// Looked up afresh on each call, so no pointer outlives its overlay.
CommonUI* Overlay() {
    if (!World::HasCurrent()) return nullptr;
    PlayManager* manager = PlayManager::Instance();
    return manager ? dynamic_cast<CommonUI*>(manager->commonUI.Get()) : nullptr;
}

}  // namespace

CoinGem* OverlayCoinGem() {
    CommonUI* overlay = Overlay();
    return overlay ? dynamic_cast<CoinGem*>(overlay->_CoinGem.Get()) : nullptr;
}

GetItem* OverlayGetItem() {
    CommonUI* overlay = Overlay();
    return overlay ? dynamic_cast<GetItem*>(overlay->_GetItem.Get()) : nullptr;
}

}  // namespace quillet
