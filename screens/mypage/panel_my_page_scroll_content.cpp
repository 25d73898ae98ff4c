/*
 * Handles one icon of the carousel: its scale, lock badge, selection frame, and how it is chosen
 * or paid for. InIt ties it to the carousel and its id before anything else is used. Coins and
 * gems go through the buy popup to BuySuccess, adverts through the rewarded video to
 * OnAdvertEnded; both unlock by way of the carousel and then have it refresh its buttons.
 */
#include "screens/mypage/panel_my_page_scroll_content.h"

#include "platform/engine/game_object.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/ads_types.h"
#include "platform/ui/ui_tweens.h"
#include "screens/mypage/panel_my_page_scroll.h"
#include "screens/mypage/profile_icon_catalog.h"
#include "screens/shop/popup_buy.h"
#include "screens/shop/purchase.h"
#include "shell/ads/ad_manager.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {

void PanelMyPageScrollContent::InIt(PanelMyPageScroll* owner, int index) {
    scroll = owner;
    // The index is passed in because the sibling order can't serve as the id: Active and Deactive
    // keep changing it.
    id = index;
    selectFrame = gameObject().childCount() > 0 ? gameObject().GetChild(0) : nullptr;
    // Comes after the id is set, since the lock state is looked up by it.
    RefreshLock();
}

void PanelMyPageScrollContent::RefreshLock() {
    if (GameObject* badge = lockBadge.Get()) badge->SetActive(!IsUnlocked());
}

void PanelMyPageScrollContent::ScaleTo(float scale, float time) {
    // Lets a new scaling replace a running one, for instance when an icon is shrunk and raised
    // again in the same call.
    KillTweens(&gameObject());
    if (time <= 0)
        transform().localScale = {scale, scale};
    else
        UiTween::Scale(&gameObject(), scale, time).SetEase(Ease::OutQuad);
}

void PanelMyPageScrollContent::Active(float time) {
    ScaleTo(1, time);
    gameObject().SetAsLastSibling();
}

void PanelMyPageScrollContent::Deactive(float time) {
    ScaleTo(InactiveScale, time);
    gameObject().SetAsFirstSibling();
}

void PanelMyPageScrollContent::OnSelectFrame() {
    if (GameObject* frame = selectFrame.Get()) frame->SetActive(true);
}

void PanelMyPageScrollContent::OffSelectFrame() {
    if (GameObject* frame = selectFrame.Get()) frame->SetActive(false);
}

void PanelMyPageScrollContent::Deselect() { OffSelectFrame(); }

void PanelMyPageScrollContent::Select() {
    PanelMyPageScroll* owner = scroll.Get();
    if (owner) {
        // Choosing the current icon again must not shrink it, so it is left out here.
        if (PanelMyPageScrollContent* previous = owner->selectIcon.Get(); previous && previous != this) {
            previous->Deselect();
            previous->Deactive(0.25f);
        }
        owner->selectIcon = this;
        if (owner->isOn) OnSelectFrame();
    }
    // Stored before SetButtons, which compares the browsed id with the stored one to pick between
    // "select" and "selected".
    GameData::SetSelect_Icon(id);
    if (owner) owner->SetButtons();
    Active(0.25f);
}

// The first icon counts as unlocked whatever the preferences hold.
bool PanelMyPageScrollContent::IsUnlocked() const { return id == 0 || PlayerPrefs::GetBool(IconUnlockKey(id)); }

// Nothing is charged or unlocked here; that happens in the callbacks, which check that the icon
// still exists.
void PanelMyPageScrollContent::BuyItem() {
    if (costType == CostType::Ads) {
        if (ADManager* ads = ADManager::Instance())
            ads->ShowRewardedVideo([self = Ref<PanelMyPageScrollContent>(this)](ShowResult result) {
                if (PanelMyPageScrollContent* icon = self.Get()) icon->OnAdvertEnded(result == ShowResult::Finished);
            });
        return;
    }
    // Other cost types have no way to be bought.
    if (costType != CostType::Coin && costType != CostType::Gem) return;
    // Checked before the popup is obtained, so a player who is short gets the notice instead of a
    // purchase to confirm.
    if (!CanAfford(costType, cost)) {
        TellNotEnough(costType);
        return;
    }
    PopupBuy* popup = PopupBuy::Obtain(PopupParentFor(*this));
    if (!popup) return;
    popup->SetPurchase({costType, cost, [self = Ref<PanelMyPageScrollContent>(this)] {
                            if (PanelMyPageScrollContent* icon = self.Get()) icon->BuySuccess();
                        }});
    popup->SetIcon(id);
}

// Unlocks without choosing: the button turns into "select" and the player decides.
void PanelMyPageScrollContent::BuySuccess() {
    Charge(costType, cost);
    if (PanelMyPageScroll* owner = scroll.Get()) {
        owner->UnlockIconByNum(id);
        owner->SetButtons();
    }
}

void PanelMyPageScrollContent::OnAdvertEnded(bool finished) {
    // An advert that did not finish leaves the count as it was.
    if (!finished) return;
    const int left = PlayerPrefs::GetInt(IconAdsKey(id), kAdsToUnlock);
    PanelMyPageScroll* owner = scroll.Get();
    // The count falls by one per advert and the last one unlocks instead of storing 0. Were three
    // needed, it would go 3, 2, 1, and the third advert, finding 1, would unlock.
    if (left <= 1) {
        if (owner) owner->UnlockIconByNum(id);
        if (auto* sounds = SoundManager::Instance()) sounds->PlayEffect(SoundList::sound_common_sfx_get_skinmp3);
    } else {
        PlayerPrefs::SetInt(IconAdsKey(id), left - 1);
    }
    if (owner) owner->SetButtons();
}

}  // namespace quillet
