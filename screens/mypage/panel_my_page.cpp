/*
 * Runs the profile page: it copies the profile into the labels, switches between the information
 * group and icon browsing, and opens the nickname panel and the statistics sheet. Browsing starts
 * in Click_ChangeIcon, which hides the information and then opens the carousel; the way back goes
 * through the carousel's OffScroll, which calls SetInfoGroup(true) itself. Close peels off one
 * layer per call.
 */
#include "screens/mypage/panel_my_page.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "profile/game_data.h"
#include "screens/common/home_port.h"
#include "screens/mypage/game_stats_sheet.h"
#include "screens/mypage/panel_my_page_scroll.h"
#include "screens/mypage/panel_nick_name.h"
#include "screens/overlay/currency_display.h"
#include "screens/shop/popup_buy.h"
#include "shell/flow/play_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>

namespace quillet {
namespace {

// A label that is not set, or is gone, is skipped.
void SetText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->text = std::move(text);
}

void PlaySound(std::string_view name) {
    if (auto* sounds = SoundManager::Instance()) sounds->PlayEffect(name);
}

}  // namespace

void PanelMyPage::Awake() {
    PanelBase::Awake();
    // Subscribes just the buttons that are set by now, so the builder's references must be in
    // place before this runs.
    if (Button* change = btnChange.Get()) changeClicked = change->onClick.Subscribe(this, [this] { Click_ChangeIcon(); });
    if (Button* edit = btnEditName.Get()) editClicked = edit->onClick.Subscribe(this, [this] { Click_EditName(); });
    if (Button* stats = btnStats.Get()) statsClicked = stats->onClick.Subscribe(this, [this] { Click_Stats(); });
}

void PanelMyPage::SetMyPage() {
    SetText(textName, GameData::NickName());
    SetText(textBestScore, Utility::ChangeThousandsSeparator(GameData::BestScore()));
    // The number goes in through the placeholder, so a translation can put it where its word order
    // wants it.
    SetText(textTurn, Format(tr("STARS {0}"), {std::to_string(GameData::BestStars())}));
    SetText(textCountPlay, Utility::ChangeThousandsSeparator(GameData::CountPlay()));
    SetText(textCountBreakBricks, Utility::ChangeThousandsSeparator(GameData::CountBreakBricks()));
    SetText(textCountAllClear, Utility::ChangeThousandsSeparator(GameData::CountAllClear()));
    SetText(textCountLuckyBonus, Utility::ChangeThousandsSeparator(GameData::CountLuckyBonus()));
    SetText(textCountHighestCombo, Utility::ChangeThousandsSeparator(GameData::CountHighestCombo()));
    if (Slider* bar = sliderExpBar.Get()) {
        const float maxExp = GameData::PlayerMaxExp();
        // The bar takes a fraction: 30 of 120 gives 0.25. A maximum of zero would divide by zero,
        // so the bar is then empty.
        bar->SetValueWithoutNotify(maxExp > 0 ? GameData::PlayerExp() / maxExp : 0.0f);
    }
    SetText(textLevel, std::to_string(GameData::PlayerLevel()));
}

// SetData comes first because it places the icons and sets the chosen one, which OffScroll then
// relies on. OffScroll also brings the information group back, so the page opens in its
// closed-carousel state even if it was left while browsing.
void PanelMyPage::Open() {
    if (PanelMyPageScroll* scroll = panelMyPageScroll.Get()) {
        scroll->SetData();
        scroll->OffScroll();
    }
    PanelBase::Open();
}

// The order of the checks is the order of the layers, from the top down; each early return leaves
// the page open.
void PanelMyPage::Close() {
    if (PopupBuy::CancelOpen()) return;
    if (GameStatsSheet* sheet = statsSheet.Get(); sheet && sheet->isOpen()) {
        sheet->Close();
        return;
    }
    if (PanelMyPageScroll* scroll = panelMyPageScroll.Get(); scroll && scroll->isOn) {
        scroll->OffScroll();
        PlaySound(SoundList::sound_common_btn_close);
        return;
    }
    // Reached only when the page itself closes, so the home screen is not refreshed for an inner
    // layer.
    if (HomePort* home = HomePort::Current()) home->RefreshMyInfo();
    PanelBase::Close();
}

void PanelMyPage::Click_ChangeIcon() {
    PlaySound(SoundList::sound_common_btn_in);
    SetInfoGroup(false);
    if (PanelMyPageScroll* scroll = panelMyPageScroll.Get()) scroll->OnScroll();
}

void PanelMyPage::Click_EditName() {
    PlaySound(SoundList::sound_common_btn_in);
    // The panel becomes a sibling of the page, or its child when the page has no parent.
    GameObject* parent = gameObject().parent() ? gameObject().parent() : &gameObject();
    GameObject* panel = Resources::Instantiate(PanelNickName::Resource, parent);
    if (!panel) return;
    panel->SetAsLastSibling();
    if (auto* popup = panel->GetComponent<PanelNickName>()) popup->Open();
}

// No sound here, as the sheet plays its own when it opens.
void PanelMyPage::Click_Stats() {
    if (GameStatsSheet* sheet = statsSheet.Get()) sheet->Open();
}

// Can be called while the opposite change is still running, so the old tweens are stopped before
// new ones start.
void PanelMyPage::SetInfoGroup(bool value) {
    CanvasGroup* info = myInfoGroup.Get();
    GameObject* buttons = iconButtons.Get();
    KillTweens(info);
    if (buttons) KillTweens(buttons);
    if (value) {
        // The currency display is up only while browsing, where coins and gems can be spent.
        CurrencyDisplay::Hide();
        // The carousel's buttons vanish at once, because the change button comes back in the same
        // place below.
        if (buttons) buttons->transform().localScale = {0, 0};
        UiTween::Fade(info, 1, 0.25f).SetEase(Ease::OutCubic);
    } else {
        CurrencyDisplay::Show();
        UiTween::Fade(info, 0, 0.2f).SetEase(Ease::OutCubic);
        if (buttons) UiTween::Scale(buttons, 1.0f, 0.2f).SetEase(Ease::OutBack);
    }
    // Switched at once and not with the fade: a faded group would leave the edit and statistics
    // buttons active though unseen.
    if (Button* change = btnChange.Get()) change->gameObject().SetActive(value);
    if (Button* edit = btnEditName.Get()) edit->gameObject().SetActive(value);
    if (Button* stats = btnStats.Get()) stats->gameObject().SetActive(value);
}

}  // namespace quillet
