/*
 * Moves the icon strip and keeps its buttons in step with the icon in the middle. selectNum is the
 * icon being browsed, while selectIcon and the stored Select_Icon are the one chosen; they part
 * when the player swipes and meet again when the carousel closes. SetData must run first, since it
 * gives the icons their ids and places. A swipe goes from OnPointerDown through OnDrag to Step,
 * with isDragging barring a second step until the strip's tween completes.
 */
#include "screens/mypage/panel_my_page_scroll.h"
#include "platform/engine/set_shown.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "screens/mypage/panel_my_page.h"
#include "screens/mypage/panel_my_page_scroll_content.h"
#include "screens/mypage/profile_icon_catalog.h"
#include "screens/common/panel_frame.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {
namespace {

constexpr float CenterBrowsingScale = 1;
// Matches the scale the ring is built with, so the first closing changes nothing visible.
constexpr float CenterClosedScale = 0.85f;

// A stored choice outside the list is read as the first icon.
int ChosenIcon(std::size_t count) {
    // With five icons a stored 4 stays 4, while 5 and -1 both give 0. An empty list gives 0 as
    // well, so Browsed checks the range again.
    const int chosen = GameData::Select_Icon();
    return chosen >= 0 && chosen < static_cast<int>(count) ? chosen : 0;
}

}  // namespace

// The three buy buttons share one handler because the browsed icon knows its own kind of cost.
// btnSelected gets none, being only a sign.
void PanelMyPageScroll::Awake() {
    const auto bind = [this](const Ref<Button>& button, Connection& connection, void (PanelMyPageScroll::*action)()) {
        if (Button* b = button.Get()) connection = b->onClick.Subscribe(this, [this, action] { (this->*action)(); });
    };
    bind(btnSelect, selectClicked, &PanelMyPageScroll::Click_Select);
    bind(btnBuyCoin, coinClicked, &PanelMyPageScroll::Click_Buy);
    bind(btnBuyGem, gemClicked, &PanelMyPageScroll::Click_Buy);
    bind(btnBuyAds, adsClicked, &PanelMyPageScroll::Click_Buy);
}

// Null for an empty list, an index outside it or an icon that is gone; callers have to check.
PanelMyPageScrollContent* PanelMyPageScroll::Browsed() const {
    return selectNum >= 0 && selectNum < static_cast<int>(contents.size()) ? contents[selectNum].Get() : nullptr;
}

// Brings the whole carousel to the stored choice at once: all icons are shrunk first, then the
// chosen one is raised.
void PanelMyPageScroll::SetData() {
    UnlockIconByNum(0);
    selectNum = ChosenIcon(contents.size());
    for (std::size_t i = 0; i < contents.size(); ++i) {
        PanelMyPageScrollContent* item = contents[i].Get();
        if (!item) continue;
        item->InIt(this, static_cast<int>(i));
        // With a width of 300, icon 2 sits at 600, and SetMoveX puts the strip at -600 to centre
        // it.
        item->transform().anchoredPosition.x = contentSizeWidth * static_cast<float>(i);
        item->Deactive(0);
    }
    SetMoveX();
    if (PanelMyPageScrollContent* middle = Browsed()) {
        middle->Active(0);
        SetButtons();
        // Sets selectIcon and writes the choice back, so a stored value outside the list is
        // replaced by 0 here.
        middle->Select();
    }
}

void PanelMyPageScroll::SetMoveX() {
    if (GameObject* strip = contentTransform.Get()) {
        // A step still sliding would otherwise go on to its own target and override this position.
        KillTweens(strip);
        strip->transform().anchoredPosition.x = -contentSizeWidth * static_cast<float>(selectNum);
    }
}

// The strip needs no move, as closing left it at the chosen icon. The selection frame is shown
// only while browsing, to mark the choice among the others.
void PanelMyPageScroll::OnScroll() {
    isOn = true;
    if (GameObject* centre = centerTransform.Get())
        UiTween::Scale(centre, CenterBrowsingScale, 0.15f).SetEase(Ease::OutSine);
    for (const auto& item : contents)
        if (item) item->gameObject().SetActive(true);
    if (PanelMyPageScrollContent* chosen = selectIcon.Get()) chosen->OnSelectFrame();
    SetButtons();
}

void PanelMyPageScroll::OffScroll() {
    isOn = false;
    // Drops whatever was being browsed: only Select changes the choice, so swiping alone has no
    // lasting effect.
    selectNum = ChosenIcon(contents.size());
    if (GameObject* centre = centerTransform.Get())
        UiTween::Scale(centre, CenterClosedScale, 0.15f).SetEase(Ease::OutSine);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        PanelMyPageScrollContent* item = contents[i].Get();
        if (!item) continue;
        item->gameObject().SetActive(static_cast<int>(i) == selectNum);
        // The chosen icon is shrunk here too; Active below stops that tween and scales it back up,
        // so it has to come after this loop.
        item->Deactive(0.25f);
    }
    if (PanelMyPageScrollContent* chosen = selectIcon.Get()) chosen->OffSelectFrame();
    if (PanelMyPage* owner = page.Get()) owner->SetInfoGroup(true);
    if (PanelMyPageScrollContent* chosen = Browsed()) chosen->Active(0.25f);
    SetMoveX();
}

// Needed after each change of the browsed icon, its lock or the stored choice, as nothing here
// updates by itself.
void PanelMyPageScroll::SetButtons() {
    PanelMyPageScrollContent* item = Browsed();
    if (!item) return;
    // All are hidden first, so one at most is visible afterwards; a locked icon with the Default
    // cost type shows none.
    for (const Ref<Button>* button : {&btnSelect, &btnSelected, &btnBuyCoin, &btnBuyGem, &btnBuyAds}) SetShown(*button, false);
    if (item->IsUnlocked()) {
        // Compares with the stored choice, so Select has to store the id before it calls this.
        const bool chosen = item->id == GameData::Select_Icon();
        SetShown(chosen ? btnSelected : btnSelect, true);
        return;
    }
    switch (item->costType) {
        case CostType::Coin:
            SetShown(btnBuyCoin, true);
            if (Text* text = textCostCoin.Get()) text->text = Utility::ChangeThousandsSeparator(item->cost);
            break;
        case CostType::Gem:
            SetShown(btnBuyGem, true);
            if (Text* text = textCostGem.Get()) text->text = Utility::ChangeThousandsSeparator(item->cost);
            break;
        case CostType::Ads:
            SetShown(btnBuyAds, true);
            // Shows the adverts left over the adverts needed. Were three needed, it would read 3/3
            // at first, from the default, and 2/3 after one.
            if (Text* text = textAds.Get())
                text->text = fmt::format("{0}/{1}", PlayerPrefs::GetInt(IconAdsKey(item->id), kAdsToUnlock), kAdsToUnlock);
            break;
        case CostType::Default:
            break;
    }
}

// Saves the unlock even when the list holds no such icon, and updates the lock badge if it does.
// The buttons are left to the caller.
void PanelMyPageScroll::UnlockIconByNum(int id) {
    PlayerPrefs::SetBool(IconUnlockKey(id), true);
    if (id >= 0 && id < static_cast<int>(contents.size()))
        if (PanelMyPageScrollContent* item = contents[id].Get()) item->RefreshLock();
}

void PanelMyPageScroll::Click_Select() {
    spdlog::info("Click_Select");
    PlaySoundEffect(SoundList::sound_skin_btn_equip);
    if (PanelMyPageScrollContent* item = Browsed()) item->Select();
}

// Returns before anything is bought; the icon finishes the purchase in a callback and refreshes
// the buttons then.
void PanelMyPageScroll::Click_Buy() {
    spdlog::info("Click_Buy");
    if (PanelMyPageScrollContent* item = Browsed()) item->BuyItem();
}

void PanelMyPageScroll::OnPointerDown(PointerEventData& eventData) {
    // isAnim stays set from a step until the pointer is released, so another press in between
    // can't move the swipe's origin.
    if (!isOn || isAnim) return;
    firstPos = eventData.position;
}

void PanelMyPageScroll::OnDrag(PointerEventData& eventData) {
    if (!isOn || isDragging) return;
    // A press at x 400 dragged to 340 gives -60 and steps to the next icon; at 360 it gives -40
    // and nothing happens. At either end of the list there is no step outwards. firstPos is kept
    // after a step, so a pointer still beyond the limit when the slide ends can start another.
    const float moved = eventData.position.x - firstPos.x;
    const int last = static_cast<int>(contents.size()) - 1;
    if (moved < -SwipeUnits && selectNum < last)
        Step(1);
    else if (moved > SwipeUnits && selectNum > 0)
        Step(-1);
}

void PanelMyPageScroll::OnPointerUp(PointerEventData&) { isAnim = false; }

void PanelMyPageScroll::Step(int direction) {
    isAnim = true;
    isDragging = true;
    PlaySoundEffect(SoundList::sound_common_sfx_swipe);
    if (GameObject* strip = contentTransform.Get()) {
        // Starts from the strip's resting place: going from icon 2 to 3 moves it from -600 to
        // -900.
        const float target = strip->transform().anchoredPosition.x - direction * contentSizeWidth;
        UiTween::AnchorPosX(strip, target, StepSeconds)
            .SetEase(Ease::OutFlash, panel::kOneFlash)
            .OnComplete([self = Ref<PanelMyPageScroll>(this)] {
                // The carousel may be gone by the time the slide ends, hence the check.
                if (PanelMyPageScroll* scroll = self.Get()) scroll->isDragging = false;
            });
    }
    // Must come before selectNum changes, as Browsed reads it; the same call below then returns
    // the new icon.
    if (PanelMyPageScrollContent* old = Browsed()) old->Deactive(StepSeconds);
    selectNum += direction;
    if (PanelMyPageScrollContent* now = Browsed()) now->Active(StepSeconds);
    SetButtons();
}

}  // namespace quillet
