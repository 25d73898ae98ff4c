/*
 * Forwards the screens' requests to the overlay's CoinGem, which is looked up anew for each call
 * and skipped when absent. No state is kept here, so the calls need no set-up.
 */
#include "screens/overlay/currency_display.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "screens/currency/coin_gem.h"
#include "screens/overlay/currency_access.h"
#include "shell/flow/play_manager.h"
#include "shell/overlay_port.h"

namespace quillet {

GameObject* CurrencyDisplay::Counters() {
    CoinGem* counters = OverlayCoinGem();
    return counters ? &counters->gameObject() : nullptr;
}

void CurrencyDisplay::Show() {
    if (CoinGem* counters = OverlayCoinGem()) counters->Show();
}

void CurrencyDisplay::Hide() {
    if (CoinGem* counters = OverlayCoinGem()) counters->Hide();
}

void CurrencyDisplay::SetSmallSize() {
    if (CoinGem* counters = OverlayCoinGem()) counters->SetSmallSize();
}

void CurrencyDisplay::SetLargeSize() {
    if (CoinGem* counters = OverlayCoinGem()) counters->SetLargeSize();
}

// Coin and gem texts take separate routes: the coin text goes through the manager's overlay port,
// the gem text straight to the counters. Either one is refreshed even if the other cannot be
// reached.
void CurrencyDisplay::RefreshTexts() {
    auto* manager = World::HasCurrent() ? PlayManager::Instance() : nullptr;
    if (OverlayPort* overlay = manager ? manager->overlay() : nullptr) overlay->RefreshCoinText();
    // The overlay's port knows only the coin text; the gem text is the counters' own.
    if (CoinGem* counters = OverlayCoinGem()) counters->SetGem();
}

}  // namespace quillet
