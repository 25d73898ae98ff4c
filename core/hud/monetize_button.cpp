/*
 * Offers one way at a time towards unlocking an item: spending coins, watching adverts that count
 * towards its price, or watching one for coins, with the loading sign when none can be offered.
 * SetPrice names the item and what it costs; a click then spends coins or opens a rewarded advert,
 * whose reward is booked in OnAdFinished. An owner reference shared by these buttons tells which
 * of them an advert belongs to. PurchaseComplete announces that the price is met, and its
 * subscribers carry out what follows.
 */
#include "core/hud/monetize_button.h"

#include "core/state/user_progress.h"
#include "platform/engine/game_object.h"
#include "platform/engine/set_shown.h"
#include "platform/services/ads_network.h"
#include "platform/ui/button.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace quillet {

namespace {
// The unlock button whose click opened the advert on screen now, if any.
Ref<MonetizeButton>& AdvertOwner() {
    static Ref<MonetizeButton> owner;
    return owner;
}
}  // namespace

void MonetizeButton::Awake() {
    adsListening = AdsNetwork::Instance().AddListener(*this);
    WireClicks();
}

void MonetizeButton::OnEnable() { UpdateButtons(); }

void MonetizeButton::Start() {
    WireClicks();  // buttons set after it woke
    UpdateButtons();
}

void MonetizeButton::WireClicks() {
    // The Connected() checks let this run from both Awake and Start without subscribing twice; a
    // second subscription would handle one click as two purchases.
    if (buy && !buyClick.Connected()) buyClick = buy->onClick.Subscribe(this, [this] { OnBuyClick(); });
    if (watchAds && !watchClick.Connected())
        watchClick = watchAds->onClick.Subscribe(this, [this] { OnWatchAdsClick(); });
    if (getCoins && !coinsClick.Connected())
        coinsClick = getCoins->onClick.Subscribe(this, [this] { OnGetCoinsClick(); });
}

void MonetizeButton::OnDestroy() { adsListening.Disconnect(); }

int MonetizeButton::PurchaseProgress() const { return UserProgress::Current().GetItemPurchaseProgress(item); }

void MonetizeButton::SetPurchaseProgress(int value) { UserProgress::Current().SetItemPurchaseProgress(item, value); }

void MonetizeButton::SetPrice(std::string newItem, quillet::Price newPrice) {
    item = std::move(newItem);
    price = newPrice;
    UpdateButtons();
    // May emit inside this call, without a click: a price of 3 adverts with 3 already watched
    // completes here, with 2 it waits. Callers must be ready for that.
    if (PurchaseProgress() >= price.value) PurchaseComplete.Emit();
}

void MonetizeButton::UpdateButtons() {
    SetShown(buy, false);
    SetShown(getCoins, false);
    SetShown(watchAds, false);
    SetShown(loading, false);
    const bool advertReady = AdsNetwork::Instance().IsReady(AdPlacement::RewardedVideo);
    switch (price.type) {
        case PriceType::Ads: advertReady ? SetShown(watchAds, true) : SetShown(loading, true); break;
        case PriceType::Coins:
            // A balance equal to the price is enough. With 80 coins against a price of 100, the
            // player is offered an advert for coins instead, or the loading sign until one is
            // ready.
            if (UserProgress::Current().Coins() >= price.value)
                SetShown(buy, true);
            else
                advertReady ? SetShown(getCoins, true) : SetShown(loading, true);
            break;
        default: SetShown(loading, true); break;
    }
}

void MonetizeButton::OnBuyClick() {
    auto& progress = UserProgress::Current();
    // The buttons are not refreshed on every coin change: never let a stale buy button go below zero.
    if (progress.Coins() < price.value) {
        UpdateButtons();
        return;
    }
    progress.SetCoins(progress.Coins() - price.value);
    PurchaseComplete.Emit();
}

void MonetizeButton::OnWatchAdsClick() { ShowRewarded(isWatchAdsClicked); }

void MonetizeButton::OnGetCoinsClick() { ShowRewarded(isGetCoinsClicked); }

void MonetizeButton::ShowRewarded(bool& clickFlag) {
    auto& network = AdsNetwork::Instance();
    if (network.IsShowing()) return;  // one advert at a time; it belongs to the button that opened it
    // The flag records which reward the click was for, and OnAdFinished reads it. Flag and owner
    // are both set before Show, since the outcome can be reported from within that call.
    clickFlag = true;
    AdvertOwner() = this;
    // A show that cannot start reports Failed at once, which clears the flag again.
    network.Show(AdPlacement::RewardedVideo);
}

void MonetizeButton::OnAdReady(std::string_view placement) {
    if (placement == AdPlacement::RewardedVideo) UpdateButtons();
}

void MonetizeButton::OnAdError(std::string_view message) { spdlog::error("{}", message); }

void MonetizeButton::OnAdFinished(std::string_view placement, ShowResult result) {
    if (placement != AdPlacement::RewardedVideo || AdvertOwner() != this) return;
    // Owner and flags are cleared before the reward is given, so a listener of PurchaseComplete
    // that opens another advert does not have its claim wiped afterwards.
    AdvertOwner().Reset();
    const bool watched = std::exchange(isWatchAdsClicked, false);
    const bool forCoins = std::exchange(isGetCoinsClicked, false);
    if (!watched && !forCoins) return;
    if (result == ShowResult::Finished) {
        if (watched) {
            SetPurchaseProgress(PurchaseProgress() + 1);
            // With a price of 3 and 2 adverts watched, this one brings the progress to 3 and
            // completes the purchase. The buttons are still refreshed after the event, so a
            // listener must not destroy this component during it.
            if (PurchaseProgress() >= price.value) PurchaseComplete.Emit();
        } else {
            auto& progress = UserProgress::Current();
            // Earning coins never buys the item by itself: the refresh below shows the buy button
            // once the balance covers the price.
            progress.SetCoins(progress.Coins() + AdsReward);
        }
    }
    UpdateButtons();
}

}  // namespace quillet
