// A stored ball-shooter game goes through CheckRestoredBreakerGame before the mode places a row, a
// block or the launcher from it, and the mode then plays on from it. Whatever the store holds: a
// refused game starts anew at turn 1; a restored one starts at its turn with its balls and its items;
// a whole turn played from it (a volley, the recall or the balls' return, the rows' step) ends in the
// next turn or a game over; and what the mode stores then passes the same check.
#include "breaker/breaker_scene.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "breaker/restored_breaker_game.h"
#include "fuzz/fuzz_check.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/ui_root.h"
#include "shell/flow/play_manager.h"
#include "shell/quiet_overlay.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quillet;

constexpr float Frame = 1.0f / 60.0f;

bool StepUntil(World& world, CtrGame& game, bool (*done)(const CtrGame&), int frames) {
    for (int i = 0; i < frames && !done(game); ++i) world.Step(Frame);
    return done(game);
}

std::size_t StoredItems(const SavedBreakerGame& game) {
    std::size_t items = 0;
    for (const SavedBreakerRow& row : game.rows) items += row.items.size();
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool overlayRegistered = (RegisterQuietOverlay(), true);  // once, before the first game
    (void)overlayRegistered;
    if (size < 1) return 0;
    // The first byte aims the volley (−83° to 83°); the rest is the stored text.
    const float aim = static_cast<float>(data[0] % 167) - 83.0f;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const RestoredBreakerGame checked = CheckRestoredBreakerGame(text);

    PlayerPrefs::Use(nullptr);
    PlayerPrefs::SetString(SavedBreakerGame::Key, text);
    Random::InitState(7);
    {
        World world;
        PlayManager* session = PlayManager::Instance();
        CtrGame* game = BuildBreakerGame(ui::CreateCanvas("Canvas"), {});
        FUZZ_CHECK(session && game);
        FUZZ_CHECK(StepUntil(world, *game, [](const CtrGame& g) { return !g.IsLock(); }, 120));
        const int turn = checked.usable ? checked.game.turn : 1;
        FUZZ_CHECK(game->turnCount == turn);
        FUZZ_CHECK(session->score == (checked.usable ? checked.game.score : 0));
        if (checked.usable) {
            FUZZ_CHECK(Player::instance()->ballMaxCount == checked.game.balls);
            FUZZ_CHECK(static_cast<std::size_t>(CtrBlock::instance()->ItemCount()) == StoredItems(checked.game));
        } else {
            FUZZ_CHECK(!PlayerPrefs::GetString(SavedBreakerGame::Key).empty());  // the new game's first turn
        }

        Player::instance()->SetAimAngle(aim);
        Player::instance()->ShotBall();
        // The watchdog recalls a volley within 10 s of its last ball back.
        FUZZ_CHECK(StepUntil(world, *game, [](const CtrGame& g) { return g.isGameOver || !g.IsLock(); }, 60 * 30));
        FUZZ_CHECK(session->score >= 0);
        if (!game->isGameOver) {
            FUZZ_CHECK(game->turnCount == turn + 1);
            const RestoredBreakerGame again = CheckRestoredBreakerGame(PlayerPrefs::GetString(SavedBreakerGame::Key));
            FUZZ_CHECK(again.usable);
            FUZZ_CHECK(again.game.turn == turn + 1);
        } else {
            FUZZ_CHECK(!PlayerPrefs::HasKey(SavedBreakerGame::Key));
        }
    }
    PlayerPrefs::Use(nullptr);
    return 0;
}
