/*
 * One constant table ties a game's identifier to its builder, its bot and its how-to-play picture,
 * and the public functions only hand it out or walk over it. Registration makes the builders and
 * pictures available by identifier, while the bots are added separately to an object the caller
 * supplies.
 */
#include "games/hosted_games.h"

#include "core/hosting/game_preset.h"
#include "core/hosting/hint_picture.h"
#include "core/state/game_ids.h"
#include "games/blocks1010/blocks_bot.h"
#include "games/blocks1010/blocks_scene.h"
#include "games/common/hint_pictures.h"
#include "games/falling_loop/falling_bot.h"
#include "games/countdown/count_down_scene.h"
#include "games/falling/falling_scene.h"
#include "games/get11/get11_bot.h"
#include "games/get11/get11_scene.h"
#include "games/lines/lines_bot.h"
#include "games/lines/lines_scene.h"
#include "games/merged/merged_bot.h"
#include "games/merged/merged_scene.h"
#include "games/rings/rings_bot.h"
#include "games/rings/rings_scene.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"

#include <string>

namespace quillet {
namespace {

// Each instantiation is a plain function that fits the table's `addBot` pointer. The test for an
// existing component makes repeated calls harmless and lets several entries name the same bot.
template <class Bot>
void AddBot(GameObject& host) {
    if (!host.GetComponent<Bot>()) host.AddComponent<Bot>();
}

// These wrappers give the builders the exact one-parameter type the table needs. A default
// argument is not part of a function's type, so BuildGet11Game, with its second parameter, could
// not be stored there directly.
GameObject* BuildCountDown(GameObject* parent) { return BuildCountDownGame(parent); }
GameObject* BuildLines(GameObject* parent) { return BuildLinesGame(parent); }
GameObject* BuildLinesHexagonal(GameObject* parent) {
    // The hexagonal game differs from the square one only in these settings; both go through the
    // same builder.
    return BuildLinesGame(parent, {.hexagonal = true, .bricksCount = {7, 9}});
}
GameObject* BuildGet11(GameObject* parent) { return BuildGet11Game(parent); }
GameObject* BuildMerged(GameObject* parent) { return BuildMergedGame(parent); }
GameObject* BuildRings(GameObject* parent) { return BuildRingsGame(parent); }
GameObject* BuildBlocks(GameObject* parent) { return BuildBlocksGame(parent); }

constexpr HostedGameEntry Entries[] = {
    // The four falling games share one loop and one bot.
    {GameIds::CountDown, BuildCountDown, AddBot<FallingBot>, hint_pictures::ColumnDrop},
    {GameIds::Bricks2048, Build2048BricksGame, AddBot<FallingBot>, hint_pictures::ColumnDrop},
    {GameIds::Move2048, Build2048MoveGame, AddBot<FallingBot>, hint_pictures::ColumnDrop},
    {GameIds::Up2048, Build2048UpGame, AddBot<FallingBot>, hint_pictures::ColumnDrop},
    // The square and hexagonal path-lines games share one bot.
    {GameIds::Lines, BuildLines, AddBot<LinesBot>, hint_pictures::PathMove},
    {GameIds::LinesHexagonal, BuildLinesHexagonal, AddBot<LinesBot>, hint_pictures::PathMove},
    {GameIds::Get11, BuildGet11, AddBot<Get11Bot>, hint_pictures::TapMerge},
    {GameIds::Merged, BuildMerged, AddBot<MergedBot>, hint_pictures::DragAndTurn},
    {GameIds::Rings, BuildRings, AddBot<RingsBot>, hint_pictures::RingDrop},
    {GameIds::Blocks1010, BuildBlocks, AddBot<BlocksBot>, hint_pictures::FigurePlaced},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const HostedGameEntry> HostedGames() { return Entries; }

void RegisterHostedGames() {
    for (const HostedGameEntry& entry : Entries) {
        // The resource name is derived from the identifier, so a preset must name the template by
        // the same rule.
        Resources::Register(GameTemplateResource(entry.id), entry.build);
        RegisterHintPicture(entry.id, entry.hintPicture);
    }
}

void AddHostedGameBots(GameObject& host) {
    // On a host without bots the ten entries leave six components, since the falling games share
    // one bot and the two lines games another.
    for (const HostedGameEntry& entry : Entries) entry.addBot(host);
}

}  // namespace quillet
