#include "screens/mypage/game_stats_row.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/i18n/translate.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/common/screen_style.h"

#include <algorithm>
#include <optional>

namespace quillet {
namespace {

void SetText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->text = std::move(text);
}

// A figure in its own colour, or a muted dash while there is none yet.
void SetFigure(const Ref<Text>& label, std::optional<int> value, std::string_view colourHex) {
    Text* t = label.Get();
    if (!t) return;
    t->text = value ? Utility::ChangeThousandsSeparator(*value) : std::string(GameStatsRow::NoFigure);
    t->color = style::Hex(value ? colourHex : style::TextMuted);
}

// The height of each of the chart's bars for `recent` (oldest first), left-aligned: a share of the
// highest of them.
std::vector<float> BarHeights(const std::vector<int>& recent, std::size_t slots) {
    std::vector<float> heights(slots, GameStatsRow::EmptyBarHeight);
    const int highest = recent.empty() ? 0 : *std::max_element(recent.begin(), recent.end());
    if (highest <= 0) return heights;
    for (std::size_t i = 0; i < std::min(recent.size(), slots); ++i) {
        const float share = static_cast<float>(static_cast<double>(recent[i]) / highest);
        heights[i] = std::max(GameStatsRow::EmptyBarHeight, share * GameStatsRow::ChartHeight);
    }
    return heights;
}

}  // namespace

void GameStatsRow::Show(const GameStats& stats) {
    SetText(textPlayed, Utility::ChangeThousandsSeparator(stats.played));
    const bool anyGame = stats.played > 0 || stats.best > 0;
    SetFigure(textBest, anyGame ? std::optional<int>(stats.best) : std::nullopt, style::Gold);
    SetFigure(textAverage, stats.Average(), style::Teal);
    if (Text* none = textNoGames.Get()) {
        none->gameObject().SetActive(stats.recent.empty());
        // Games carried over from before single scores were kept have a count but no bars.
        none->text = stats.played > 0 ? tr("Scores show from the next game") : tr("No games yet");
    }

    const std::vector<float> heights = BarHeights(stats.recent, bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        Image* bar = bars[i].Get();
        if (!bar) continue;
        bar->gameObject().SetActive(!stats.recent.empty());
        bar->transform().sizeDelta.y = heights[i];
        const bool latest = i + 1 == stats.recent.size();
        const bool played = i < stats.recent.size();
        bar->color = style::Hex(latest ? style::Gold : played ? style::Teal : style::Well);
    }
}

}  // namespace quillet
