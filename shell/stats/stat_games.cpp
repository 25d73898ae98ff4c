#include "shell/stats/stat_games.h"

#include "core/state/game_ids.h"
#include "profile/game_data.h"

namespace quillet {
namespace {

constexpr StatGame Games[] = {
    {GameIds::CountDown, "Count Down"},    {GameIds::Bricks2048, "2048 Drop"},
    {GameIds::Move2048, "2048 Move"},      {GameIds::Up2048, "2048 Up"},
    {GameIds::Lines, "Lines"},             {GameIds::LinesHexagonal, "Hex Lines"},
    {GameIds::Get11, "Get 11"},            {GameIds::Merged, "Merged"},
    {GameIds::Rings, "Rings"},             {GameIds::Blocks1010, "Blocks 10x10"},
    {SavedMode::BrickBreaker, "Ball Shooter"},
};

}  // namespace

std::span<const StatGame> StatGames() { return Games; }

}  // namespace quillet
