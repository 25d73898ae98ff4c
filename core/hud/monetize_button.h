#pragma once
// The unlock buttons of a locked item (a game, a theme): buy with coins, watch rewarded adverts
// towards its price, or watch one to earn coins. Exactly one of them shows, or the loading sign
// while no advert is ready. The button unlocks nothing itself: its owner hears PurchaseComplete and
// records the unlock.
//
// An advert counts only for the button whose click showed it, and every end of that advert (watched,
// skipped or failed) clears that button's pending click, so one advert never pays twice.
#include "core/state/price.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/services/ads_listener.h"

#include <string>

namespace quillet {

class Button;
class GameObject;

class MonetizeButton : public Component, private AdsListener {
public:
    static constexpr int AdsReward = 25;  // coins for one advert watched through getCoins

    Ref<Button> buy;
    Ref<Button> watchAds;
    Ref<Button> getCoins;
    Ref<GameObject> loading;

    Event<> PurchaseComplete;

    // Stores the item and price and updates the buttons; raises PurchaseComplete at once when the
    // progress already stored covers the price (an item paid by adverts, or a free one).
    void SetPrice(std::string item, Price price);
    const std::string& Item() const { return item; }
    const quillet::Price& Price() const { return price; }
    bool IsWatchAdsClicked() const { return isWatchAdsClicked; }
    bool IsGetCoinsClicked() const { return isGetCoinsClicked; }

    // Shows the one button that applies now.
    void UpdateButtons();

    // The button actions (the clicks call them).
    void OnBuyClick();
    void OnWatchAdsClick();
    void OnGetCoinsClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Idempotent: at wake-up for buttons set in the template, again at start for ones set later.
    void WireClicks();
    int PurchaseProgress() const;
    void SetPurchaseProgress(int value);
    void ShowRewarded(bool& clickFlag);

    void OnAdReady(std::string_view placement) override;
    void OnAdError(std::string_view message) override;
    void OnAdFinished(std::string_view placement, ShowResult result) override;

    std::string item;
    quillet::Price price;
    bool isWatchAdsClicked = false;
    bool isGetCoinsClicked = false;
    Connection adsListening;
    Connection buyClick, watchClick, coinsClick;
};

}  // namespace quillet
