#pragma once
// The brick-breaker mode built on a canvas of `world` as the breaker benchmarks measure it: art
// registered, a quiet overlay, the random source seeded, and stepped until the first row is down.
#include "breaker/breaker_art.h"
#include "breaker/breaker_scene.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_root.h"
#include "shell/flow/play_manager.h"
#include "shell/quiet_overlay.h"

#include <cstdint>

namespace quillet::bench {

inline CtrGame* StartBreakerGame(World& world, std::uint32_t seed) {
    RegisterBuiltinArt(ArtLibrary::Instance());
    RegisterBreakerArt(ArtLibrary::Instance());
    RegisterQuietOverlay();
    Random::InitState(seed);
    PlayManager::Instance();
    CtrGame* game = BuildBreakerGame(ui::CreateCanvas("Canvas"), {});
    for (int i = 0; i < 120 && game->IsLock(); ++i) world.Step(1.0f / 60);
    return game;
}

// Six rows of blocks of `strength` points and 300 balls aimed long and flat, so a volley keeps many
// balls in the air at once.
inline void LoadBigVolley(int strength) {
    for (int row = 1; row < 7; ++row) CtrBlock::instance()->SpwanBlock(row, strength);
    Player* player = Player::instance();
    player->ballMaxCount = player->ballCount = 300;
    player->SetAimAngle(78);
}

}  // namespace quillet::bench
