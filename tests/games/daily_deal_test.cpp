// Every puzzle's daily challenge, dealt on two machines: two independent runs on the same date (each
// with its own store and its own shared random stream, drawn from in between as sounds and effects
// do) give the same board and, after the same moves, the same pieces; the next day gives a new board.
// The ordinary saved game's key is never written.
#include "core/bricks/base_game_controller.h"
#include "core/daily/daily_clock.h"
#include "core/daily/daily_game.h"
#include "core/daily/daily_record.h"
#include "core/state/game_ids.h"
#include "games/common/puzzle_bot.h"
#include "games/falling_loop/falling_bot.h"
#include "games/hosted_games.h"
#include "platform/engine/resources.h"
#include "platform/prefs/memory_prefs_store.h"
#include "shell/quiet_overlay.h"
#include "tests/games/support/puzzle_fixture.h"

#include <memory>
#include <string>

namespace quillet::puzzle_test {
namespace {

constexpr CalendarDate kMonday{2027, 1, 4};
constexpr CalendarDate kTuesday{2027, 1, 5};

struct Deal {
    std::string board;       // the stored daily game once it has started
    std::string afterMoves;  // and after the bot's first moves
};

class DailyDeal : public PuzzleFixture, public ::testing::WithParamInterface<std::string_view> {
protected:
    DailyDeal() {
        Resources::Register("CommonUI", [](GameObject* parent) {
            GameObject* root = CreateObject("CommonUI", parent);
            root->AddComponent<QuietOverlay>();
            return root;
        });
    }
    ~DailyDeal() override { DailyClock::Set({}); }

    // One machine: a fresh store and shared stream, the game built as the host builds a daily game.
    Deal Play(const CalendarDate& date, std::uint32_t sharedSeed, int sharedDrawsPerFrame) {
        const std::string_view id = GetParam();
        ThemeController::Unload();
        UserProgress::Unload();
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        Random::InitState(sharedSeed);
        DailyClock::Set([date] { return date; });
        std::vector<InputEvent> leftover;  // taps the last machine's bot had queued
        BotInput::TakeEvents(leftover);
        Input::Reset();

        const HostedGameEntry* entry = nullptr;
        for (const HostedGameEntry& e : HostedGames())
            if (e.id == id) entry = &e;
        EXPECT_TRUE(entry);
        if (!entry) return {};
        const int day = DailyGame::Begin(id);
        GameObject* root = entry->build(canvas);
        auto* game = root->GetComponent<BaseGameController>();
        EXPECT_TRUE(game);
        if (!game) return {};
        root->AddComponent<DailyGame>()->Attach(*game, day);
        Frames(2);
        Deal deal;
        deal.board = PlayerPrefs::GetString(DailyStateKey(id));

        GameObject* bots = CreateObject("Bots", nullptr);
        entry->addBot(*bots);
        const auto* puzzleBot = bots->GetComponent<PuzzleBot>();
        const auto* fallingBot = bots->GetComponent<FallingBot>();
        const auto played = [&] { return puzzleBot ? puzzleBot->piecesPlayed() : fallingBot->bricksPlayed(); };
        RunBotsUntil(
            [&] {
                for (int i = 0; i < sharedDrawsPerFrame; ++i) Random::Range(0, 100);
                return played() >= 3 || game->IsGameOver();
            },
            6000);
        EXPECT_GE(played(), 1);
        Frames(120);
        deal.afterMoves = PlayerPrefs::GetString(DailyStateKey(id));
        EXPECT_FALSE(PlayerPrefs::HasKey(id)) << "the ordinary saved game was written";
        DestroyImmediate(bots);
        DestroyImmediate(root);
        return deal;
    }
};

TEST_P(DailyDeal, TheSameDateDealsTheSameOnEveryMachineAndTheNextDayANewBoard) {
    const Deal first = Play(kMonday, 1, 0);
    const Deal second = Play(kMonday, 987654, 3);
    ASSERT_FALSE(first.board.empty());
    EXPECT_EQ(first.board, second.board);
    EXPECT_EQ(first.afterMoves, second.afterMoves);
    EXPECT_NE(first.board, first.afterMoves);

    // A game that starts on an empty field shows the day in its first pieces.
    const Deal tuesday = Play(kTuesday, 1, 0);
    EXPECT_TRUE(tuesday.board != first.board || tuesday.afterMoves != first.afterMoves);
}

INSTANTIATE_TEST_SUITE_P(Hosted, DailyDeal, ::testing::ValuesIn(GameIds::All),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quillet::puzzle_test
