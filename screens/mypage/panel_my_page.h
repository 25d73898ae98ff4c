#pragma once
// The profile page of the home screen: nickname (with a button to change it), level and experience,
// best score and stars, the lifetime statistics, a button to the statistics of each game, and the icon
// carousel for choosing a profile icon. While the carousel is open for browsing, or the statistics
// sheet is open, closing the page (also with the back key) only closes that; the next close closes
// the page. An open buy popup is cancelled before either.
#include "platform/engine/event.h"
#include "screens/common/panel_base.h"

namespace quillet {

class Button;
class GameStatsSheet;
class PanelMyPageScroll;
class Slider;
class Text;

class PanelMyPage final : public PanelBase {
public:
    Ref<Text> textName, textBestScore, textTurn, textLevel;
    Ref<Text> textCountPlay, textCountBreakBricks, textCountAllClear, textCountLuckyBonus, textCountHighestCombo;
    Ref<Slider> sliderExpBar;
    Ref<CanvasGroup> myInfoGroup;
    Ref<Button> btnChange;
    Ref<Button> btnEditName;
    Ref<Button> btnStats;
    Ref<GameStatsSheet> statsSheet;
    Ref<GameObject> iconButtons;
    Ref<PanelMyPageScroll> panelMyPageScroll;

    void SetMyPage();
    void Open() override;
    void Close() override;
    void Click_ChangeIcon();
    // Opens the nickname panel over the page.
    void Click_EditName();
    // Opens the statistics sheet over the page.
    void Click_Stats();
    // The statistics (true) or the carousel's buttons (false).
    void SetInfoGroup(bool value);
    void OnProfileChanged() override { SetMyPage(); }

protected:
    void Awake() override;

private:
    Connection changeClicked, editClicked, statsClicked;
};

}  // namespace quillet
