#include "games/hosted_games.h"

#include "core/hosting/game_preset.h"
#include "core/state/game_ids.h"
#include "games/countdown/count_down_bot.h"
#include "games/countdown/count_down_scene.h"
#include "games/falling/falling_scene.h"
#include "games/merged/merged_bot.h"
#include "games/merged/merged_scene.h"
#include "games/rings/rings_bot.h"
#include "games/rings/rings_scene.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"

#include <string>

namespace quillet {
namespace {

template <class Bot>
void AddBot(GameObject& host) {
    if (!host.GetComponent<Bot>()) host.AddComponent<Bot>();
}

GameObject* BuildCountDown(GameObject* parent) { return BuildCountDownGame(parent); }
GameObject* BuildMerged(GameObject* parent) { return BuildMergedGame(parent); }
GameObject* BuildRings(GameObject* parent) { return BuildRingsGame(parent); }

constexpr HostedGameEntry Entries[] = {
    // The four falling games share one loop and one bot.
    {GameIds::CountDown, BuildCountDown, AddBot<CountDownBot>},
    {GameIds::Bricks2048, Build2048BricksGame, AddBot<CountDownBot>},
    {GameIds::Move2048, Build2048MoveGame, AddBot<CountDownBot>},
    {GameIds::Up2048, Build2048UpGame, AddBot<CountDownBot>},
    {GameIds::Merged, BuildMerged, AddBot<MergedBot>},
    {GameIds::Rings, BuildRings, AddBot<RingsBot>},
};

}  // namespace

std::span<const HostedGameEntry> HostedGames() { return Entries; }

void RegisterHostedGames() {
    for (const HostedGameEntry& entry : Entries) Resources::Register(GameTemplateResource(entry.id), entry.build);
}

void AddHostedGameBots(GameObject& host) {
    for (const HostedGameEntry& entry : Entries) entry.addBot(host);
}

}  // namespace quillet
