/*
 * Builds the statistics sheet: a framed panel with a scrolling list that holds one card per entry
 * of StatGames. BuildRow lays out a card and hands its texts and chart bars to a GameStatsRow,
 * whose Show later fills them in. The sheet keeps the rows paired with their game ids. Positions
 * within a card run from its top-left corner, with y negative downwards.
 */
#include "screens/mypage/game_stats_resources.h"

#include "platform/engine/game_object.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/game_stats.h"
#include "screens/common/click_binding.h"
#include "screens/common/drag_scroll.h"
#include "screens/common/panel_frame.h"
#include "screens/common/scrolling_list.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/mypage/game_stats_row.h"
#include "screens/mypage/game_stats_sheet.h"
#include "shell/stats/stat_games.h"

#include <string>

namespace quillet {
namespace {

using namespace style::anchor;

using screen::Box;
using screen::Label;
using screen::Picture;
using style::Hex;

constexpr float RowWidth = GameStatsSheet::LineWidth;
// The card sits at the top of its line, so the 24 left over become the gap below it.
constexpr float CardHeight = GameStatsSheet::LineHeight - 24;
constexpr float ViewportTop = 330;  // below the top edge, under the title
constexpr float ViewportBottom = 30;
// The chart at the right of a card: its bottom-left corner from the card's top-left one.
constexpr float ChartLeft = 600, ChartBottom = -220, ChartWidth = 360;
constexpr float BarWidth = 26;

// A caption over a figure, centred at `x` from the card's left edge.
Text* Figure(GameObject* card, std::string name, std::string caption, float x, std::string_view valueHex) {
    // The caption spans 110 to 154 below the card's top and the figure 158 to 222, so a larger
    // font or box soon makes them collide.
    Label(card, name + "Caption", std::move(caption), style::CaptionSize - 6, Hex(style::TextMuted), TopLeft,
          {x, -132}, {180, 44});
    Text* value = Label(card, name, "0", style::BodySize, Hex(valueHex), TopLeft, {x, -190}, {180, 64});
    value->bold = true;
    return value;
}

void Chart(GameObject* card, GameStatsRow& row) {
    Label(card, "ChartCaption", tr("LAST 10 GAMES"), style::CaptionSize - 6, Hex(style::TextMuted), TopLeft,
          {ChartLeft + ChartWidth / 2, -48}, {ChartWidth, 44});
    // Boxes are placed by their centres, hence the halves: 600 + 360 / 2 = 780 across and -220 +
    // 130 / 2 = -155 down.
    GameObject* chart = Box(card, "Chart", TopLeft, {ChartLeft + ChartWidth / 2, ChartBottom + GameStatsRow::ChartHeight / 2},
                            {ChartWidth, GameStatsRow::ChartHeight});
    // The line is 6 high and centred 3 below the chart's bottom edge, so its top meets the feet of
    // the bars.
    Image* well = Picture(chart, "Well", "", Hex(style::Well), {0.5f, 0}, {0, -3}, {ChartWidth, 6});
    well->color.a = 0.9f;
    // Ten slots in 360 give a step of 36: the first bar is centred at 18, the last at 342, with 10
    // between neighbours.
    const float step = ChartWidth / static_cast<float>(GameStats::RecentCount);
    for (std::size_t i = 0; i < GameStats::RecentCount; ++i) {
        Image* bar = Picture(chart, "Bar" + std::to_string(i), "", Hex(style::Teal), {0, 0},
                             {step * (static_cast<float>(i) + 0.5f), 0}, {BarWidth, GameStatsRow::EmptyBarHeight});
        // With the pivot at the foot, Show can set the height alone and the bar grows upwards from
        // the baseline.
        bar->transform().pivot = {0.5f, 0};
        // The order matters: Show matches bar i with the i-th recent score, oldest first.
        row.bars.emplace_back(bar);
    }
    // Shares the chart's centre, as Show hides the bars whenever it shows this text.
    Text* none = Label(card, "NoGames", tr("No games yet"), style::CaptionSize, Hex(style::TextMuted), TopLeft,
                       {ChartLeft + ChartWidth / 2, ChartBottom + GameStatsRow::ChartHeight / 2}, {ChartWidth, 56});
    row.textNoGames = none;
}

// Placed by the sheet's layout.
GameStatsRow* BuildRow(GameObject* content, const StatGame& game) {
    GameObject* line = Box(content, std::string(game.id), Top, {0, 0}, {RowWidth, GameStatsSheet::LineHeight});
    // The pivot on the top edge makes the line hang down from the position it is given.
    line->transform().pivot = {0.5f, 1};
    GameObject* card = panel::Card(line, "Card", Top, {0, -CardHeight / 2}, {RowWidth, CardHeight});
    auto* row = line->AddComponent<GameStatsRow>();
    Text* title = Label(card, "Title", tr(game.title), style::BodySize, Hex(style::TextLight), TopLeft,
                        {300, -56}, {520, 64}, TextAnchor::MiddleLeft);
    title->bold = true;
    row->textTitle = title;
    // The three figures are 180 wide and centred 180 apart, so they fill 40 to 580 without
    // overlapping and end just short of the chart at 600.
    row->textPlayed = Figure(card, "Played", tr("PLAYED"), 130, style::TextLight);
    row->textBest = Figure(card, "Best", tr("BEST"), 310, style::Gold);
    row->textAverage = Figure(card, "Average", tr("AVERAGE"), 490, style::Teal);
    Chart(card, *row);
    return row;
}

}  // namespace

GameStatsSheet* BuildGameStatsSheet(GameObject* page) {
    panel::Frame frame = panel::MakeFrame(page, "GameStats", tr("STATISTICS"));
    GameObject* root = frame.root;
    auto* sheet = root->AddComponent<GameStatsSheet>();
    sheet->group = frame.group;
    screen::OnClick(frame.back, sheet, [sheet] { sheet->Close(); });

    // The list scrolls under the title and the back button, which are drawn later and cover it.
    const ScrollingList list = BuildScrollingList(frame, RowWidth, GameStatsSheet::LineHeight, ViewportTop, ViewportBottom);
    sheet->scroll = list.scroll;
    // The id is copied into the entry, and the lines follow the order of StatGames.
    for (const StatGame& game : StatGames()) sheet->lines.push_back({std::string(game.id), BuildRow(list.content, game)});
    return sheet;
}

}  // namespace quillet
