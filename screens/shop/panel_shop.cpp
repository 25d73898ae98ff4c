/*
 * Runs the shop panel: free rewards for adverts, coin packs and advert removal paid in gems, and
 * gem packs sold through the store card. The purchases paid in gems share one path: check the
 * balance, obtain the PopupBuy, and give it the price and a callback that grants the item and
 * charges the gems. Callbacks that outlive the click hold a Ref to the panel and look it up again
 * when they run. Prices and the free buttons are refreshed on opening, the free buttons also on
 * every update while the panel is open.
 */
#include "screens/shop/panel_shop.h"

#include "core/state/user_progress.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/i18n/translate.h"
#include "platform/services/ads_facade.h"
#include "platform/settings/settings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "screens/art/panel_art.h"
#include "screens/common/rewarded_offer.h"
#include "screens/overlay/currency_access.h"
#include "screens/currency/get_item.h"
#include "screens/shop/popup_buy.h"
#include "screens/shop/store_card.h"
#include "shell/ads/ad_manager.h"
#include "shell/ads/placement_id.h"
#include "profile/game_data.h"
#include "shell/services/platform_links.h"

namespace quillet {
namespace {

// The position is where the reward is handed out on screen. A fixed point replaces an empty
// reference, so a missing object does not stop the reward.
Vector2 PositionOf(const Ref<GameObject>& object) { return object ? object->transform().position() : Vector2{540, 960}; }
Vector2 PositionOf(const Ref<CanvasGroup>& group) { return group ? group->transform().position() : Vector2{540, 960}; }

void SetText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->text = std::move(text);
}

int RemoveAdsPrice() { return Settings::Current().shop.removeAdsGemPrice; }

}  // namespace

void PanelShop::Open() {
    SetFreeButton();
    // The value array sets the count, so the cost and label arrays need at least as many entries.
    // The same holds for the gem packs below.
    for (std::size_t i = 0; i < buyCoinValue.size(); ++i) {
        SetText(textCoinValue[i], Utility::ChangeThousandsSeparator(buyCoinValue[i]));
        SetText(textCoinCost[i], Utility::ChangeThousandsSeparator(buyCoinCost[i]));
    }
    for (std::size_t i = 0; i < buyGemValue.size(); ++i) {
        SetText(textGemValue[i], Utility::ChangeThousandsSeparator(buyGemValue[i]));
        // Gem pack prices are ready-made texts, unlike the coin costs, which are numbers of gems
        // and get separators.
        SetText(textGemCost[i], gemPackPrice[i]);
    }
    SetRemoveAdsItem();
    PanelBase::Open();
}

// Closes one layer per call: an open purchase popup first, then the store card, and the panel
// itself only when neither is showing.
void PanelShop::Close() {
    if (PopupBuy::CancelOpen()) return;
    if (StoreCard* card = storeCard.Get(); card && card->IsShown()) {
        card->Click_Cancel();
        return;
    }
    PanelBase::Close();
}

void PanelShop::Update() {
    // An advert can become ready or run out while the shop is open.
    if (isOpen) SetFreeButton();
}

void PanelShop::SetFreeButton() {
    const bool ready = RewardedAdvertReady();
    for (const Ref<CanvasGroup>& free : freeList) ShowRewardedOffer(free.Get(), ready);
}

void PanelShop::Click_Free(int type) {
    ADManager* ads = ADManager::Instance();
    if (!ads) return;
    // The result arrives after the advert, when the panel may be gone, so the callback holds a Ref
    // and not a bare pointer.
    ads->ShowRewardedVideo([self = Ref<PanelShop>(this), type](ShowResult result) {
        if (PanelShop* shop = self.Get()) shop->OnFreeReward(type, result);
    });
}

// Type 0 gives gems from the first free button and any other type gives coins from the second.
// Only a finished advert pays, but the buttons are refreshed after every result.
void PanelShop::OnFreeReward(int type, ShowResult result) {
    if (result == ShowResult::Finished) {
        if (GetItem* items = OverlayGetItem()) {
            if (type != 0)
                items->GetCoin(freeCoinValue, PositionOf(freeList[1]));
            else
                items->GetGem(freeGemValue, PositionOf(freeList[0]));
        }
    }
    SetFreeButton();
}

void PanelShop::Click_BuyCoin(int id) {
    if (id < 0 || id >= static_cast<int>(buyCoinValue.size())) return;
    // Checked before the popup opens, so a player short of gems gets the message instead of a
    // confirmation.
    if (!CanAfford(CostType::Gem, buyCoinCost[id])) {
        TellNotEnough(CostType::Gem);
        return;
    }
    PopupBuy* popup = PopupBuy::Obtain(PopupParentFor(*this));
    if (!popup) return;
    popup->SetPurchase({CostType::Gem, buyCoinCost[id], [self = Ref<PanelShop>(this), id] {
                            if (PanelShop* shop = self.Get()) shop->BuySuccess(id);
                        }});
    popup->SetCoin(id, buyCoinValue[id]);
}

void PanelShop::BuySuccess(int id) {
    if (id < 0 || id >= static_cast<int>(buyCoinValue.size())) return;
    if (GetItem* items = OverlayGetItem()) items->GetCoin(buyCoinValue[id], PositionOf(listTransformCoin[id]));
    Charge(CostType::Gem, buyCoinCost[id]);
}

// No gem balance is checked here, since these packs are not paid in gems. The store card receives
// the grant as a callback.
void PanelShop::Click_BuyGem(int id) {
    if (id < 0 || id >= static_cast<int>(buyGemValue.size())) return;
    const auto grant = [self = Ref<PanelShop>(this), id] {
        PanelShop* shop = self.Get();
        GetItem* items = OverlayGetItem();
        if (shop && items) items->GetGem(buyGemValue[id], PositionOf(shop->listTransformGem[id]));
    };
    if (StoreCard* card = storeCard.Get())
        card->Show(GemPackArtName(id), buyGemValue[id], gemPackPrice[id], grant);
}

void PanelShop::Click_RemoveAd() {
    if (IsNoAdsUnlocked()) return;
    const int price = RemoveAdsPrice();
    if (!CanAfford(CostType::Gem, price)) {
        TellNotEnough(CostType::Gem);
        return;
    }
    PopupBuy* popup = PopupBuy::Obtain(PopupParentFor(*this));
    if (!popup) return;
    popup->SetPurchase({CostType::Gem, price, [self = Ref<PanelShop>(this)] {
                            if (PanelShop* shop = self.Get()) shop->RemoveAdsSuccess();
                        }});
    popup->SetBallIcon("icon_no_ads");
}

void PanelShop::RemoveAdsSuccess() {
    // Asked again on confirmation, so no gems are taken if the item became owned while the popup
    // was open.
    if (IsNoAdsUnlocked()) return;
    Charge(CostType::Gem, RemoveAdsPrice());
    UserProgress::Current().OnItemPurchased(std::string(kNoAdsItem));
    // Takes effect at once, for a banner already on screen.
    PlatformLinks::Facade().HideBanner();
    SetRemoveAdsItem();
}

void PanelShop::SetRemoveAdsItem() {
    // Called on opening and after the purchase. An owned item shows its state in place of the
    // price, is dimmed and no longer reacts to presses.
    const bool removed = IsNoAdsUnlocked();
    SetText(textAds_Cost, removed ? tr("OWNED") : Utility::ChangeThousandsSeparator(RemoveAdsPrice()));
    if (CanvasGroup* item = removeAdsItem.Get()) {
        item->alpha = removed ? DimmedAlpha : 1.0f;
        item->SetInteractable(!removed);
    }
}

}  // namespace quillet
