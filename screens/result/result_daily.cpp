/*
 * Turns the result figures into those of a daily game when the game that just ended was one.
 * BuildResultDaily lays out a hidden row and hands it, with the title and the experience row, to a
 * ResultDaily component. Its Start then decides from the last daily outcome whether to show and
 * fill that row or leave the ordinary figures alone.
 */
#include "screens/result/result_daily.h"

#include "core/daily/daily_game.h"
#include "core/daily/daily_texts.h"
#include "core/state/user_progress.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/i18n/translate.h"
#include "platform/ui/text.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"

namespace quillet {

using namespace style::anchor;
using style::Hex;

void ResultDaily::Start() {
    const auto& outcome = DailyGame::LastOutcome();
    // The id check matters: an outcome kept from another game must not mark this one as daily.
    const bool daily = outcome && outcome->game == UserProgress::Current().CurrentGameId();
    if (GameObject* row = dailyRow.Get()) row->SetActive(daily);
    if (!daily) return;
    if (GameObject* row = experienceRow.Get()) row->SetActive(false);
    if (Text* text = title.Get()) text->text = tr("DAILY CHALLENGE");
    if (Text* text = streak.Get()) text->text = StreakText(outcome->finish.streak);
    if (Text* text = detail.Get()) {
        const std::string best = Utility::ChangeThousandsSeparator(outcome->finish.best);
        text->text = outcome->counted ? Format(tr("DAILY BEST {0}"), {best})
                                      : tr("Already played today: a replay does not count");
    }
}

void BuildResultDaily(GameObject* figures, Text& title, GameObject& experienceRow) {
    // The place is copied from the experience row, so the two cover each other and Start has to
    // hide one to show the other.
    const RectTransform& place = experienceRow.transform();
    GameObject* row = screen::Box(figures, "DailyRow", Centre, place.anchoredPosition, place.sizeDelta);
    screen::Picture(row, "Frame", "panel", Hex(style::Sheet), Centre, {0, 0}, place.sizeDelta);
    screen::Picture(row, "Icon", "icon_calendar", Hex(style::Gold), {0, 0.5f}, {80, 0}, {90, 90});
    Text* streak = screen::Label(row, "Streak", "", style::HeadingSize, Hex(style::Gold), {0, 0.5f}, {480, 22},
                                 {640, 70}, TextAnchor::MiddleLeft);
    streak->bold = true;
    Text* detail = screen::Label(row, "Detail", "", style::CaptionSize, Hex(style::TextMuted), {0, 0.5f}, {480, -38},
                                 {640, 46}, TextAnchor::MiddleLeft);
    // Hidden until Start has found a daily outcome.
    row->SetActive(false);

    auto* daily = figures->AddComponent<ResultDaily>();
    daily->title = &title;
    daily->experienceRow = &experienceRow;
    daily->dailyRow = row;
    daily->streak = streak;
    daily->detail = detail;
}

}  // namespace quillet
