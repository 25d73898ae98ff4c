#pragma once
// The shop panel of the home screen: free gems and coins for a watched rewarded advert, coin packs
// bought with gems through the buy popup, gem packs through the test-mode store card, and the item
// that removes the adverts for a price in gems (a setting).
#include "platform/engine/event.h"
#include "platform/services/ads_types.h"
#include "screens/common/panel_base.h"

#include <array>
#include <string>

namespace quillet {

class CanvasGroup;
class StoreCard;
class Text;

class PanelShop final : public PanelBase {
public:
    static constexpr int freeGemValue = 3;
    static constexpr int freeCoinValue = 19;
    static constexpr std::array<int, 6> buyGemValue{30, 80, 170, 360, 950, 2000};
    static constexpr std::array<int, 3> buyCoinValue{150, 400, 1200};
    static constexpr std::array<int, 3> buyCoinCost{20, 50, 140};
    // What the test-mode store shows for each gem pack.
    static constexpr std::array<const char*, 6> gemPackPrice{"$0.99", "$1.99", "$3.99", "$7.99", "$17.99", "$34.99"};
    static constexpr float DimmedAlpha = 0.5f;

    // Index 0 the free gems, index 1 the free coins.
    std::array<Ref<CanvasGroup>, 2> freeList;
    std::array<Ref<Text>, 6> textGemValue;
    std::array<Ref<Text>, 6> textGemCost;
    std::array<Ref<Text>, 3> textCoinValue;
    std::array<Ref<Text>, 3> textCoinCost;
    Ref<Text> textAds_Cost;
    // The remove-ads item: dimmed and closed once the adverts are gone.
    Ref<CanvasGroup> removeAdsItem;
    std::array<Ref<GameObject>, 6> listTransformGem;
    std::array<Ref<GameObject>, 3> listTransformCoin;
    Ref<StoreCard> storeCard;

    void Open() override;
    // An open buy popup or store card is cancelled first; the next close closes the shop.
    void Close() override;
    // Both free buttons at once: bright and pressable while a rewarded advert is ready, dimmed otherwise.
    void SetFreeButton();

    // 0 the free gems, anything else the free coins.
    void Click_Free(int type);
    void Click_BuyCoin(int id);
    void Click_BuyGem(int id);
    void BuySuccess(int id);
    void Click_RemoveAd();

protected:
    // While open the free buttons follow the advert's readiness (an advert may load meanwhile).
    void Update() override;

private:
    void OnFreeReward(int type, ShowResult result);
    void RemoveAdsSuccess();
    void SetRemoveAdsItem();
};

}  // namespace quillet
