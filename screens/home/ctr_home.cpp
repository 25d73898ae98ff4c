/*
 * Keeps the home screen's state and decides which press or event may act. Start hides the home
 * layer through SetData, which either asks for a nickname or calls SetMyInfoMyPage; that waits a
 * frame, fills the profile views and fades the layer in. Three flags steer the rest: swapping, set
 * by SetHomeUI, blocks play, panel and back presses; waitingInterstitial marks the gap between
 * showing an advert and opening the start panel; openSetting tells the back key that the sheet is
 * up. Advert events are connected while the component is enabled; Update polls for late rank
 * answers and Escape.
 */
#include "screens/home/ctr_home.h"

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/ads_facade.h"
#include "platform/system/open_url.h"
#include "platform/ui/text.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "screens/common/interstitial_give_up.h"
#include "screens/common/leaderboard_link.h"
#include "screens/common/panel_base.h"
#include "screens/common/rank_text.h"
#include "screens/home/my_info.h"
#include "screens/home/panel_start.h"
#include "screens/overlay/currency_display.h"
#include "screens/overlay/popup_base.h"
#include "shell/flow/play_manager.h"
#include "shell/services/game_manager.h"
#include "shell/services/platform_links.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

// The popup drawn last, of those still open.
PopupBase* TopmostPopup() {
    // Collected root by root, so the last entry is the one on top. Roots already marked destroyed
    // are passed over, or a popup on its way out could take the back key.
    std::vector<PopupBase*> popups;
    for (auto& root : World::Current().roots())
        if (!root->IsMarkedDestroyed()) root->GetComponentsInChildren<PopupBase>(popups);
    return popups.empty() ? nullptr : popups.back();
}

}  // namespace

// --- lifecycle -----------------------------------------------------------------------------------

void CtrHome::OnEnable() {
    AdsFacade& ads = PlatformLinks::Facade();
    rewardedCompleted = ads.RewardedCompleted.Subscribe(this, [] {
        spdlog::info("Rewarded ad has completed. The user should be rewarded now.");
    });
    rewardedSkipped = ads.RewardedSkipped.Subscribe(this, [] {
        spdlog::info("Rewarded ad was skipped. The user should NOT be rewarded.");
    });
    interstitialCompleted = ads.InterstitialCompleted.Subscribe(this, [this] { OnInterstitialClosed(); });
    ShowRankTexts();
    // The texts are written before and after this call: first with the rank already known, then
    // with an answer that came at once. A later answer is caught by Update.
    if (auto* manager = GameManager::Instance()) manager->Check_MyRank_Leaderboard_High_Scores();
    ShowRankTexts();
}

void CtrHome::OnDisable() {
    rewardedCompleted.Disconnect();
    rewardedSkipped.Disconnect();
    interstitialCompleted.Disconnect();
}

CtrHome* CtrHome::Current() {
    auto* manager = PlayManager::Instance();
    return manager ? dynamic_cast<CtrHome*>(manager->currentBase()) : nullptr;
}

void CtrHome::Start() {
    AdsFacade& ads = PlatformLinks::Facade();
    ads.HideBanner();
    ads.ShowBannerAtBottom();
    ShowRankTexts();
    SetData();
    if (reopenSettings) {
        // The flag is static and outlives the scene, so it is cleared first: the sheet opens once,
        // not at each later start.
        reopenSettings = false;
        Click_Settings();
    }
}

void CtrHome::Update() {
    // The lookup of the rank answers a frame or more after it was asked.
    if (auto* manager = GameManager::Instance(); manager && manager->myRank != shownRank) ShowRankTexts();
    if (Input::GetKeyDown("Escape")) OnBackKey();
}

void CtrHome::ShowRankTexts() {
    auto* manager = GameManager::Instance();
    // Keeps the raw myRank, the value Update compares, so the texts are rewritten once per change
    // and not each frame. Without a manager it is 0.
    shownRank = manager ? manager->myRank : 0;
    if (Text* rank = textMyRank.Get()) rank->text = RankText(PlayerRank());
    if (Text* best = textBestScore.Get()) best->text = std::to_string(GameData::BestScore());
}

// --- back key ------------------------------------------------------------------------------------

void CtrHome::OnBackKey() {
    if (swapping) return;
    auto* manager = PlayManager::Instance();
    if (!manager) return;
    // While isPopupOn is set the press ends here even when no PopupBase is found, so nothing
    // beneath reacts.
    if (manager->isPopupOn) {
        if (PopupBase* popup = TopmostPopup()) popup->Close();
        return;
    }
    if (auto* panel = dynamic_cast<PanelBase*>(manager->panelBase.Get())) {
        panel->OnBackKey();
        return;
    }
    if (PanelStart* start = panelStart.Get(); start && start->isShown()) {
        start->Close();
        return;
    }
    if (openSetting) {
        Click_Settings();
        return;
    }
    OpenPopupResource(ExitPopupResource);
}

// Gives null when the resource is not registered, cannot be made or holds no PopupBase; SetData
// relies on that to know whether the player was really asked for a name.
PopupBase* CtrHome::OpenPopupResource(std::string_view resource) {
    const std::string name(resource);
    if (!Resources::Has(name)) return nullptr;
    GameObject* root = Resources::Instantiate(name, popupParent.Get());
    if (!root) return nullptr;
    auto* popup = root->GetComponent<PopupBase>();
    if (!popup) popup = root->GetComponentInChildren<PopupBase>(true);
    if (popup) popup->Open();
    return popup;
}

// --- play ----------------------------------------------------------------------------------------

void CtrHome::ClickPlay() {
    if (swapping || waitingInterstitial) return;
    AdsFacade& ads = PlatformLinks::Facade();
    if (PlayerPrefs::HasKey(GameData::Key::total_stars) && ads.IsInterstitialReady()) {
        // Set before the advert is shown, with the give-up sequence already started, so that a
        // close event raised inside ShowInterstitial still finds the wait and ends it.
        waitingInterstitial = true;
        // An advert that never closes opens the start panel after the give-up time.
        interstitialGiveUp = StartSequence(InterstitialGiveUp([this] {
            if (waitingInterstitial) OpenStartPanel();
        }));
        ads.ShowInterstitial();
        return;
    }
    OpenStartPanel();
}

void CtrHome::OnInterstitialClosed() {
    spdlog::info("Interstitial ad has been closed.");
    // A close event that comes after the give-up time, or for an advert this button did not show,
    // must not open the start panel.
    if (!waitingInterstitial) return;
    OpenStartPanel();
}

// Ends the wait on all three ways in: no advert, advert closed, time run out. Clearing the flag
// makes whichever of the last two comes second do nothing.
void CtrHome::OpenStartPanel() {
    waitingInterstitial = false;
    StopSequence(interstitialGiveUp);
    if (PanelStart* start = panelStart.Get()) start->SetPanelStart();
}

// --- panels --------------------------------------------------------------------------------------

void CtrHome::OpenPanel(PanelBase* panel) {
    if (panel) panel->Open();
}

void CtrHome::Click_MyPage() {
    if (swapping) return;
    // SetHomeUI(true, ...) shows the counters again when the panel gives way to the home layer.
    CurrencyDisplay::Hide();
    OpenPanel(panelMyPage.Get());
}

void CtrHome::Click_Ball() {
    if (swapping) return;
    if (PanelBase* panel = panelBallSkin.Get()) {
        panel->SetData();
        panel->Open();
    }
}

void CtrHome::Click_Ranking() {
    if (swapping) return;
    CurrencyDisplay::Hide();
    OpenPanel(panelRanking.Get());
}

void CtrHome::Click_Shop() {
    if (swapping) return;
    OpenPanel(panelShop.Get());
}

// --- outside services ----------------------------------------------------------------------------

void CtrHome::Click_Leaderboard() {
    OpenHighScoresWithBestScore();
    ShowRankTexts();
}

void CtrHome::Click_Review() {
    OpenUrl(Data::url_app());
    PlaySoundEffect(SoundList::sound_common_btn_in);
}

void CtrHome::Click_OtherGames() {
    OpenUrl(Data::url_othergame());
    PlaySoundEffect(SoundList::sound_common_btn_in);
}

void CtrHome::Click_Facebook() {
    OpenUrl(Data::url_facebook());
    PlaySoundEffect(SoundList::sound_common_btn_in);
}

void CtrHome::Click_Restore() { PlaySoundEffect(SoundList::sound_common_btn_in); }

// --- profile set-up ------------------------------------------------------------------------------

void CtrHome::SetData() {
    // With no panel and t = 0 the home layer is simply switched off. It returns through
    // SetMyInfoMyPage, called at the end of this method unless the nickname popup was opened.
    SetHomeUI(false, nullptr, 0);
    CurrencyDisplay::RefreshTexts();
    const bool hasName = !GameData::NickName().empty();
    // Without the nickname popup the home layer would stay hidden: bring it back as if a name was given.
    const bool askedForName = !hasName && OpenPopupResource(InputNamePopupResource);
    for (PanelBase* panel : {panelRanking.Get(), panelMyPage.Get(), panelBallSkin.Get(), panelShop.Get()})
        if (panel) panel->UIReset();
    if (PanelStart* start = panelStart.Get()) start->UIReset();
    // The vibration row stays up: it is the only way to turn haptics off.
    if (GameObject* haptic = settingObjHaptic.Get()) haptic->SetActive(true);
    if (!askedForName) SetMyInfoMyPage();
}

void CtrHome::RefreshMyInfo() {
    if (MyInfo* info = _MyInfo.Get()) info->SetMyInfo();
}

void CtrHome::RefreshMyPage() {
    if (PanelBase* page = panelMyPage.Get()) page->OnProfileChanged();
}

void CtrHome::SetMyInfoMyPage() { StartSequence(SetMyInfoMyPageNextFrame()); }

Sequence CtrHome::SetMyInfoMyPageNextFrame() {
    co_await NextFrame();
    if (MyInfo* info = _MyInfo.Get()) info->SetMyInfo();
    if (PanelBase* page = panelMyPage.Get()) page->OnProfileChanged();
    // This swap raises swapCount past the one SetData began, so a late end of that one cannot
    // clear swapping.
    SetHomeUI(true, nullptr, 0.25f);
}

}  // namespace quillet
