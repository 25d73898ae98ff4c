/*
 * Finds the coin and gem counters in the shared overlay and shows, hides, resizes or refreshes
 * them. Counters follows the chain from the play manager to the overlay and gives null at a
 * missing link, in which case showing, hiding and resizing do nothing.
 */
#include "screens/common/currency_display.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "screens/overlay/common_ui.h"
#include "shell/flow/play_manager.h"
#include "shell/overlay_port.h"

namespace quillet {
namespace {

CanvasGroup* GroupOf(GameObject& counters) {
    auto* group = counters.GetComponent<CanvasGroup>();
    return group ? group : counters.AddComponent<CanvasGroup>();
}

void Resize(float alpha, float scale, float scaleSeconds, Ease scaleEase) {
    GameObject* counters = CurrencyDisplay::Counters();
    if (!counters) return;
    CanvasGroup* group = GroupOf(*counters);
    // Running tweens are stopped first; otherwise a quick switch between small and large would
    // leave two tweens pulling at the same alpha and scale.
    KillTweens(group);
    KillTweens(counters);
    UiTween::Fade(group, alpha, 0.25f).SetEase(Ease::OutCubic);
    UiTween::Scale(counters, scale, scaleSeconds).SetEase(scaleEase);
}

}  // namespace

GameObject* CurrencyDisplay::Counters() {
    if (!World::HasCurrent()) return nullptr;
    auto* manager = PlayManager::Instance();
    auto* overlay = manager ? dynamic_cast<CommonUI*>(manager->commonUI.Get()) : nullptr;
    Component* counter = overlay ? overlay->_CoinGem.Get() : nullptr;
    return counter ? &counter->gameObject() : nullptr;
}

void CurrencyDisplay::Show() {
    if (GameObject* counters = Counters()) counters->SetActive(true);
}

void CurrencyDisplay::Hide() {
    if (GameObject* counters = Counters()) counters->SetActive(false);
}

void CurrencyDisplay::SetSmallSize() { Resize(SmallAlpha, SmallScale, 0.25f, Ease::OutCubic); }

void CurrencyDisplay::SetLargeSize() { Resize(1, 1, 0.2f, Ease::InOutCubic); }

void CurrencyDisplay::RefreshTexts() {
    auto* manager = World::HasCurrent() ? PlayManager::Instance() : nullptr;
    // This goes through the overlay port, so unlike Counters it does not need the overlay to be a
    // CommonUI.
    if (OverlayPort* overlay = manager ? manager->overlay() : nullptr) overlay->RefreshCoinText();
}

}  // namespace quillet
