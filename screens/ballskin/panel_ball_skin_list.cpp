/*
 * Runs one row of the ball-skin panel: it shows the skin's state, sells a locked skin and selects
 * an unlocked one. A click goes to Buy or Select according to isUnlock. Buy ends in OnAdvertEnded
 * or BuySuccess, possibly much later, and these write the preferences and call SetList, which
 * reads the state back and redraws. The rows share the panel's selectSkinList, through which a
 * newly selected row clears the marker of the previous one.
 */
#include "screens/ballskin/panel_ball_skin_list.h"
#include "platform/engine/set_shown.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/i18n/translate.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/ads_types.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/ballskin/panel_ball_skin.h"
#include "screens/shop/popup_buy.h"
#include "screens/shop/purchase.h"
#include "shell/ads/ad_manager.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>

namespace quillet {
std::string PanelBallSkinList::AdsFreeText(int adsLeft) {
    return Format(tr("FREE\n<color=#ffffff><size=20>{0}/3</size></color>"), {std::to_string(adsLeft)});
}

void PanelBallSkinList::SetList() {
    // Everything at the foot is hidden first, so that a refresh after an unlock does not leave the
    // old price beside the new marker.
    for (const Ref<GameObject>& part : {selected, select, objCost, objAds}) SetShown(part, false);
    if (Text* name = textName.Get()) name->text = ballSkinData.ballName;
    if (Text* cost = textCost.Get()) cost->text = Utility::ChangeThousandsSeparator(ballSkinData.cost);

    const int id = ballSkinData.id;
    // Skin 0 counts as unlocked without a stored key.
    ballSkinData.isUnlock = id == 0 || PlayerPrefs::GetBool(BallUnlockKey(id));
    if (Image* ball = imageBall.Get()) {
        const PanelBallSkin* owner = panel.Get();
        ball->sprite = owner ? owner->GetBallSprite(BallSkinArtName(ballSkinData.ballName)) : std::string();
        ball->SetNativeSize();
    }

    if (ballSkinData.isUnlock) {
        // The chosen skin keeps its marker across a refresh.
        SetShown(isSelect ? selected : select, true);
        return;
    }
    for (const Ref<GameObject>& icon : costIcon) SetShown(icon, false);
    switch (ballSkinData.costType) {
        case CostType::Ads:
            // This is the number still to watch; OnAdvertEnded counts down from it, so each
            // refresh reads it again.
            adsvalue = PlayerPrefs::GetInt(BallAdsKey(id), kAdsToUnlock);
            if (Image* bar = sliderAds.Get()) bar->fillAmount = static_cast<float>(adsvalue) / kAdsToUnlock;
            if (Text* text = textAdsFree.Get()) text->text = AdsFreeText(adsvalue);
            SetShown(objAds, true);
            break;
        case CostType::Gem:
            SetShown(costIcon[1], true);
            SetShown(objCost, true);
            break;
        case CostType::Coin:
            SetShown(costIcon[0], true);
            SetShown(objCost, true);
            break;
        case CostType::Default:
            break;
    }
}

void PanelBallSkinList::Select() {
    if (isSelect) return;
    isSelect = true;
    PanelBallSkin* owner = panel.Get();
    if (owner) {
        // The previous row is cleared before the reference is overwritten; otherwise both rows
        // would show the marker.
        if (PanelBallSkinList* previous = owner->selectSkinList.Get(); previous && previous != this) previous->UnSelect();
        owner->selectSkinList = this;
    }
    SetShown(selected, true);
    SetShown(select, false);
}

void PanelBallSkinList::UnSelect() {
    isSelect = false;
    SetShown(selected, false);
    SetShown(select, true);
}

void PanelBallSkinList::Click_List() {
    if (!ballSkinData.isUnlock) {
        Buy();
        return;
    }
    Select();
    // The choice is stored here and not in Select, so SetData can mark a row without writing the
    // profile.
    GameData::SetSelectBallNum(ballSkinData.id);
    PlaySoundEffect(SoundList::sound_skin_btn_equip);
}

void PanelBallSkinList::Buy() {
    const CostType type = ballSkinData.costType;
    if (type == CostType::Ads) {
        if (ADManager* ads = ADManager::Instance())
            ads->ShowRewardedVideo([self = Ref<PanelBallSkinList>(this)](ShowResult result) {
                // The advert may end after the row is destroyed; the Ref then gives null and the
                // result is dropped.
                if (PanelBallSkinList* row = self.Get()) row->OnAdvertEnded(result == ShowResult::Finished);
            });
        return;
    }
    if (type != CostType::Coin && type != CostType::Gem) return;
    // The balance is checked before the popup opens, but nothing is charged until the player
    // confirms and BuySuccess runs.
    if (!CanAfford(type, ballSkinData.cost)) {
        TellNotEnough(type);
        return;
    }
    PopupBuy* popup = PopupBuy::Obtain(PopupParentFor(*this));
    if (!popup) return;
    popup->SetPurchase({type, ballSkinData.cost, [self = Ref<PanelBallSkinList>(this)] {
                            if (PanelBallSkinList* row = self.Get()) row->BuySuccess();
                        }});
    popup->SetBallIcon(imageBall ? imageBall->sprite : std::string());
}

void PanelBallSkinList::OnAdvertEnded(bool finished) {
    if (!finished) return;
    // From 3 left, two finished adverts store 2 and then 1, and the third takes this branch and
    // unlocks. The stored count stays at 1, which has no effect because SetList returns for an
    // unlocked skin before reading it.
    if (adsvalue <= 1) {
        PlayerPrefs::SetBool(BallUnlockKey(ballSkinData.id), true);
        PlaySoundEffect(SoundList::sound_common_sfx_get_skinmp3);
    } else {
        PlayerPrefs::SetInt(BallAdsKey(ballSkinData.id), adsvalue - 1);
    }
    SetList();
}

void PanelBallSkinList::BuySuccess() {
    Charge(ballSkinData.costType, ballSkinData.cost);
    PlaySoundEffect(SoundList::sound_common_sfx_get_skinmp3);
    PlayerPrefs::SetBool(BallUnlockKey(ballSkinData.id), true);
    // Buying does not choose the skin; that takes another click on the row.
    SetList();
}

}  // namespace quillet
