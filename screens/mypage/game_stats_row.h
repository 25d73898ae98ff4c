#pragma once
// One game's line on the statistics sheet: its name, games played, best and average score, and a
// bar chart of its last ten scores (oldest at the left, the latest picked out), each bar's height a
// share of the highest of the ten.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "profile/game_stats.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class Image;
class Text;

class GameStatsRow final : public Component {
public:
    static constexpr float ChartHeight = 130;
    static constexpr float EmptyBarHeight = 6;  // an unplayed slot, or a score of 0

    Ref<Text> textTitle, textPlayed, textBest, textAverage, textNoGames;
    std::vector<Ref<Image>> bars;  // GameStats::RecentCount of them, left to right

    void Show(const GameStats& stats);

    // Shown, muted, for a best before any game and an average before a first scored one.
    static constexpr std::string_view NoFigure = "\u2014";
};

}  // namespace quillet
