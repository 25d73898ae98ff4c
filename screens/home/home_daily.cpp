/*
 * Starts the daily challenge and shows its streak. BuildHomeDaily makes the button, caption and
 * badge and hands the badge's parts to HomeDaily; each time that is enabled, Refresh reads the
 * stored record and redraws them. A press sets the daily mode and loads the play scene.
 */
#include "screens/home/home_daily.h"

#include "core/daily/daily_clock.h"
#include "core/daily/daily_game.h"
#include "core/daily/daily_mode.h"
#include "core/daily/daily_record.h"
#include "core/daily/daily_streak.h"
#include "platform/engine/game_object.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/data.h"
#include "screens/common/click_binding.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "shell/flow/play_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <string>

namespace quillet {

using namespace style::anchor;
using style::Hex;

void HomeDaily::Click_Daily() {
    auto* manager = PlayManager::Instance();
    // While a scene is loading, a second press does nothing.
    if (!manager || manager->isLoadScene) return;
    // Mode, outcome and game choice are all settled before LoadScene, so the new scene cannot meet
    // a mix of old and new.
    DailyMode::Set(true);
    DailyGame::ForgetOutcome();
    manager->playGame.clear();  // the selector's games: the game played last first
    manager->LoadScene(Data::scene_play);
    PlaySoundEffect(SoundList::sound_home_btn_start);
}

void HomeDaily::Refresh() {
    // The streak and the colour come from one record and one day number, so they agree even if
    // midnight passes meanwhile.
    const DailyRecord record = DailyRecord::Load();
    const int today = DailyClock::TodayNumber();
    const int streak = ShownStreak(record, today);
    if (GameObject* shown = badge.Get()) shown->SetActive(streak > 0);
    if (Text* text = badgeText.Get()) text->text = std::to_string(streak);
    // Teal once today's game counted; pink while the streak waits for it.
    const std::string_view face = PlayedToday(record, today) ? style::Teal : style::Pink;
    if (Image* image = badgeFace.Get()) image->color = Hex(face);
    if (Text* text = badgeText.Get()) text->color = style::LabelOn(face);
}

HomeDaily* BuildHomeDaily(GameObject* menu, Vector2 position, float side) {
    Button* button = screen::IconButton(menu, "DailyButton", "icon_calendar", style::Gold, Centre, position, side);
    screen::Label(menu, "DailyButtonCaption", tr("DAILY"), style::CaptionSize, Hex(style::TextLight), Centre,
                  {position.x, position.y - side / 2 - 32}, {260, 48});
    constexpr float BadgeSide = 58;
    // For side 120 the badge's centre lies 50 to the right of and 50 above the button's, at its
    // corner.
    Image* face = screen::Picture(&button->gameObject(), "StreakBadge", "circle", Hex(style::Pink), Centre,
                                  {side / 2 - 10, side / 2 - 10}, {BadgeSide, BadgeSide});
    Text* count = screen::Label(&face->gameObject(), "Streak", "0", 30, style::LabelOn(style::Pink), Centre, {0, 0},
                                {BadgeSide, BadgeSide});
    count->bold = true;

    auto* daily = button->gameObject().AddComponent<HomeDaily>();
    // Refresh skips unset references, so the badge is right only if the button is enabled after
    // these are filled.
    daily->badge = &face->gameObject();
    daily->badgeFace = face;
    daily->badgeText = count;
    screen::OnClick(button, daily, [daily] { daily->Click_Daily(); });
    return daily;
}

}  // namespace quillet
