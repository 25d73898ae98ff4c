#pragma once
// The home screen's controller: rank and best score, the profile widget, the banner, the play
// button (through the start panel, after an interstitial once the player has gathered stars), the
// full-screen panels it swaps with the home layer, the settings sheet, the outside links, and the
// back key, which goes to one receiver only: the top-most popup, else the open panel, else the start
// panel, else the settings sheet, else the exit popup. While a panel swap runs the home layer takes
// no panel, play or back presses.
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "screens/common/home_port.h"
#include "shell/flow/ctr_base.h"

#include <string_view>

namespace quillet {

class CanvasGroup;
class Image;
class MyInfo;
class PanelBase;
class PanelStart;
class PopupBase;
class Text;

class CtrHome final : public CtrBase, public HomePort {
public:
    static constexpr float posOpenY = 0;      // anchored y of the open settings sheet
    static constexpr float posCloseY = -930;  // anchored y of the closed settings sheet
    static constexpr float SheetSeconds = 0.2f;

    static constexpr std::string_view ExitPopupResource = "Popup/Popup_Exit";
    static constexpr std::string_view InputNamePopupResource = "Popup/Popup_InputName";

    // The controller of the scene on screen when that is the home screen, else null.
    static CtrHome* Current();

    Ref<GameObject> settingObjHaptic;
    // Set before the home scene is built again for a new language: the settings sheet opens at once.
    static inline bool reopenSettings = false;
    Ref<GameObject> panelSetting;
    Ref<Image> settingDim;
    Ref<CanvasGroup> canvasGroupHome;
    Ref<MyInfo> _MyInfo;
    Ref<GameObject> lockScreen;
    Ref<PanelStart> panelStart;
    Ref<PanelBase> panelMyPage;
    Ref<PanelBase> panelRanking;
    Ref<PanelBase> panelBallSkin;
    Ref<PanelBase> panelShop;
    Ref<Text> textMyRank;
    Ref<Text> textBestScore;
    // Where popups made from resources go (the home canvas).
    Ref<GameObject> popupParent;

    // --- buttons ---
    void ClickPlay();
    void Click_MyPage();
    void Click_Ball();
    void Click_Ranking();
    void Click_Shop();
    void Click_Settings();
    void Click_Leaderboard();
    void Click_Review();
    void Click_OtherGames();
    void Click_Facebook();
    void Click_Restore();

    // Swaps the home layer and a panel (given by its group; none: the home layer alone) over t seconds.
    void SetHomeUI(bool value, CanvasGroup* targetGroup, float t) override;
    // Shrinks (false) or restores (true) the home layer behind a sheet.
    void SetHomeUI(bool value);
    // One frame later: fills the profile widget and the profile page, and brings the home layer back.
    void SetMyInfoMyPage() override;
    void RefreshMyInfo() override;
    void RefreshMyPage() override;
    // Profile set-up, run once when the home screen starts.
    void SetData();
    void ShowRankTexts();

    // One press of the back key (Update calls it when the key goes down).
    void OnBackKey();

    bool isOpenSetting() const { return openSetting; }
    bool isSwapping() const { return swapping; }
    bool isWaitingForInterstitial() const { return waitingInterstitial; }

protected:
    void Start() override;  // not the base step
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnInterstitialClosed();
    void OpenStartPanel();
    Sequence SetMyInfoMyPageNextFrame();
    PopupBase* OpenPopupResource(std::string_view resource);
    void OpenPanel(PanelBase* panel);
    void FinishSwap(unsigned swap);

    bool openSetting = false;
    bool swapping = false;
    unsigned swapCount = 0;
    bool waitingInterstitial = false;
    int shownRank = -1;
    SequenceHandle interstitialGiveUp;
    Connection rewardedCompleted, rewardedSkipped, interstitialCompleted;
};

}  // namespace quillet
