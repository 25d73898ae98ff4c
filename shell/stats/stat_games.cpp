/*
 * Keeps the fixed table of game ids and titles and hands it out as a read-only view.
 */
#include "shell/stats/stat_games.h"

#include "core/state/game_ids.h"
#include "platform/i18n/translate.h"
#include "profile/game_data.h"

namespace quillet {
namespace {

// The statistics migration walks this table too, so a game left out gets nothing carried over.
constexpr StatGame Games[] = {
    {GameIds::CountDown, N_("Count Down")},    {GameIds::Bricks2048, N_("Double Drop")},
    {GameIds::Move2048, N_("Double Slide")},      {GameIds::Up2048, N_("Double Rise")},
    {GameIds::Lines, N_("Lines")},             {GameIds::LinesHexagonal, N_("Hex Lines")},
    {GameIds::Get11, N_("Get 11")},            {GameIds::Merged, N_("Merged")},
    {GameIds::Rings, N_("Rings")},             {GameIds::Blocks1010, N_("Block Fit")},
    {SavedMode::BrickBreaker, N_("Ball Shooter")},
};

}  // namespace

// The array has static storage, so the span stays valid throughout the run.
std::span<const StatGame> StatGames() { return Games; }

}  // namespace quillet
