// The game selector and starter over three toy games: navigation that wraps, the game played last,
// locked games shown frozen with their price, unlocking, the field triggers, game over and continue,
// minimising, and the scene values it refuses.
#include "core/bricks/base_game_controller.h"
#include "core/hosting/game_selector.h"
#include "core/hosting/game_starter.h"
#include "core/hud/monetize_button.h"
#include "core/hud/pause.h"
#include "core/hud/price_label.h"
#include "core/state/game_state.h"
#include "core/state/user_progress.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/core/support/core_fixture.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing_support::CoreFixture;

// A game that ends and continues when told; it keeps a state so that its best score can be read.
struct ToyGame : BaseGameController {
    // One flag answers both IsGameOver and CanContinue, so this game can be continued exactly
    // while it is over.
    bool over = false;
    int score = 0;
    int Score() const override { return score; }
    bool IsGameOver() const override { return over; }
    bool CanContinue() const override { return over; }
    // Refuses, without raising an event, when the game is not over. The flag is cleared before the
    // event so that listeners already see a running game.
    bool Continue() override {
        if (!over) return false;
        over = false;
        RaiseGameContinue();
        return true;
    }
    // The order matters: score, saved state and flag are all in place before RaiseGameOver,
    // because listeners react inside that call and the panel's score is checked straight after it.
    // The state is stored under GameId, so the game must have its identifier by then.
    void End(int finalScore) {
        score = finalScore;
        auto state = std::make_shared<GameState>();
        state->SetScore(finalScore);
        UserProgress::Current().SetGameState(GameId(), state);
        over = true;
        RaiseGameOver();
    }
};

// The same builder serves all the toy identifiers; nothing in it tells A from B, so a game's name
// has to come from the host that builds it.
GameObject* BuildToy(GameObject* parent) {
    GameObject* root = CreateObject("Toy", parent);
    root->AddComponent<ToyGame>();
    return root;
}

// Builds a selector with its whole set of scene objects and drives it through its public calls,
// buttons and events. Most checks follow directly on a call with no frame between, because a
// switch, unlock or game over must be complete when the call returns.
class SelectorTest : public CoreFixture {
protected:
    SelectorTest() {
        // Registered under the same resource names that Preset fills in, which is how a preset
        // leads to BuildToy.
        for (const char* id : {"A", "B", "C"}) Resources::Register(GameTemplateResource(id), BuildToy);
    }

    // Without a price argument the preset is free, so tests name a price only where they want a
    // lock.
    static GamePreset Preset(const std::string& name, Price price = {}) {
        return {.name = name, .price = price, .gameTemplate = GameTemplateResource(name)};
    }

    GameObject* Shown(const char* name) {
        GameObject* object = world.Find(name);
        return object && object->activeInHierarchy() ? object : nullptr;
    }

    // A selector as the play scene lays it out, with `presets`, after its first frame.
    GameSelector* Build(std::vector<GamePreset> presets, std::size_t toggleCount = 3) {
        GameObject* root = CreateObject("Selector");
        // Kept inactive while the parts are attached, so the selector does not start with half its
        // fields empty. Switching the root on below lets it start with everything in place.
        root->SetActive(false);
        GameObject* frame = CreateObject("GameFrame", root);
        // The size states Small, Middle and Big that tests read from a game's fieldAnimator need
        // an animator on the frame.
        PresetGameHost::AddFieldAnimator(*frame);
        selector = root->AddComponent<GameSelector>();
        selector->gamePresets = std::move(presets);
        selector->gameParent = frame;
        selector->fieldBlocker = CreateObject("Blocker", root);
        selector->restartButton = CreateObject("Restart", root);
        selector->gameOver = CreateObject("GameOverPanel", root);
        selector->navigation = CreateObject("Navigation", root);
        selector->next = CreateObject("Next", root)->AddComponent<Button>();
        selector->previous = CreateObject("Previous", root)->AddComponent<Button>();
        for (std::size_t i = 0; i < toggleCount; ++i)
            selector->toggles.emplace_back(CreateObject("Toggle", root)->AddComponent<Toggle>());
        selector->priceLabel = CreateObject("Price", root)->AddComponent<PriceLabel>();
        selector->monetizeButton = CreateObject("Unlock", root)->AddComponent<MonetizeButton>();
        GameObject* score = CreateObject("Score", selector->gameOver.Get());
        selector->gameOverScore = score->AddComponent<Text>();
        root->SetActive(true);
        // The first game is chosen and built during this frame, so saved progress must be set
        // before Build is called.
        Frames(1);
        return selector;
    }

    // Null when the selector has refused its presets and holds no game, so tests that go on to use
    // the game check it or rely on a valid list.
    ToyGame* Game() { return dynamic_cast<ToyGame*>(selector->CurrentGame()); }
    std::string GameName() { return Game() ? Game()->GameId() : ""; }
    bool On(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    std::vector<bool> Toggles() {
        std::vector<bool> on;
        for (auto& toggle : selector->toggles) on.push_back(toggle->isOn());
        return on;
    }

    // Set by Build and replaced when a test calls it again; the helpers above look only at the
    // latest selector.
    GameSelector* selector = nullptr;
};

TEST_F(SelectorTest, NavigationWrapsBothWaysAndTheToggleFollows) {
    Build({Preset("A"), Preset("B"), Preset("C")});
    EXPECT_EQ(GameName(), "A");
    // Back from index 0 goes to index 2, the last of three, and the third toggle lights up.
    selector->PreviousGame();
    EXPECT_EQ(GameName(), "C");
    EXPECT_EQ(Toggles(), (std::vector<bool>{false, false, true}));
    selector->NextGame();
    EXPECT_EQ(GameName(), "A");
    // Goes through the button instead of the method, which proves that the selector has connected
    // it.
    selector->next->onClick.Emit();
    EXPECT_EQ(GameName(), "B");
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), "B");
    // One game at a time, named after its preset.
    ASSERT_EQ(selector->gameParent->childCount(), 1u);
    // No frame has passed since the switch, so the old game must leave the parent at once and not
    // linger until the end of the frame.
    EXPECT_EQ(selector->gameParent->GetChild(0)->name(), "B");
}

TEST_F(SelectorTest, StartsWithTheGamePlayedLastOrTheFirst) {
    UserProgress::Current().SetCurrentGameId("C");
    Build({Preset("A"), Preset("B"), Preset("C")});
    EXPECT_EQ(GameName(), "C");
    Frames(1);
    // An identifier that matches no preset falls back to the first one instead of leaving the
    // field empty.
    UserProgress::Current().SetCurrentGameId("NoSuchGame");
    Build({Preset("A"), Preset("B"), Preset("C")});
    EXPECT_EQ(GameName(), "A");
}

TEST_F(SelectorTest, ALockedGameIsShownFrozenWithItsPriceAndStaysFrozenUnderThePicker) {
    Build({Preset("A"), Preset("B", {PriceType::Coins, 150}), Preset("C")});
    selector->NextGame();
    // Held as a plain pointer through the picker steps below, so this same game must stay in place
    // until NextGame replaces it.
    ToyGame* locked = Game();
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->IsFrozen());
    EXPECT_FALSE(locked->AcceptsInput());
    // The lock stops the clock as well as the input, so anything running on game time stands still
    // too.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(On(selector->fieldBlocker));
    EXPECT_FALSE(On(selector->restartButton));
    EXPECT_TRUE(selector->priceLabel->gameObject().activeSelf());
    EXPECT_TRUE(selector->monetizeButton->gameObject().activeSelf());
    EXPECT_EQ(selector->priceLabel->Item(), "B");
    EXPECT_EQ(locked->fieldAnimator->currentState(), "Middle");
    // Only looked at: the game played last is still A, and Play from home lands there.
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), "A");

    // The theme picker opens and closes over it: the lock still holds the clock.
    GameObject* picker = CreateObject("Picker");
    picker->AddComponent<Pause>();
    Frames(1);
    // Closing the picker gives up only its own hold on the clock. If Pause simply set the scale
    // back to 1, the locked game would start to move.
    picker->SetActive(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(locked->AcceptsInput());

    selector->NextGame();  // leaving it lets the clock run again
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Game()->AcceptsInput());
}

TEST_F(SelectorTest, UnlockingRebuildsTheGamePlayableAtOnce) {
    Build({Preset("A"), Preset("B", {PriceType::Coins, 150})});
    selector->NextGame();
    // Raises the button's event directly, leaving out any payment. The selector must answer within
    // the call: record the purchase, rebuild the game and let the clock run.
    selector->monetizeButton->PurchaseComplete.Emit();
    EXPECT_TRUE(UserProgress::Current().IsItemPurchased("B"));
    ASSERT_TRUE(Game());
    EXPECT_FALSE(Game()->IsFrozen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(On(selector->restartButton));
    EXPECT_FALSE(On(selector->fieldBlocker));
    EXPECT_FALSE(selector->priceLabel->gameObject().activeSelf());
    EXPECT_FALSE(selector->monetizeButton->gameObject().activeSelf());
    // Looking at locked B did not count as playing it; once it is unlocked it becomes the game
    // played last.
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), "B");
}

TEST_F(SelectorTest, AnAdvertPriceAlreadyWatchedUnlocksOnceTheBuildHasReturned) {
    // Two adverts watched out of a price of two: the price is already met when the game comes up,
    // so no button press is needed.
    UserProgress::Current().SetItemPurchaseProgress("B", 2);
    Build({Preset("A"), Preset("B", {PriceType::Ads, 2})});
    selector->NextGame();
    ASSERT_TRUE(Game());
    EXPECT_EQ(GameName(), "B");
    EXPECT_FALSE(Game()->IsFrozen());
    EXPECT_TRUE(UserProgress::Current().IsItemPurchased("B"));
    // The unlock happens while the selector is still switching to B, and it must not leave a
    // second, locked copy beside the playable one.
    EXPECT_EQ(selector->gameParent->childCount(), 1u);
}

TEST_F(SelectorTest, AFreePresetIsNeverLocked) {
    UserProgress::Current().SetCurrentGameId("B");
    // A coin price of 0 counts as free, whatever its type says.
    Build({Preset("A"), Preset("B", {PriceType::Coins, 0})});
    EXPECT_FALSE(Game()->IsFrozen());
    // The game is open because it costs nothing, so no purchase is written down for it.
    EXPECT_FALSE(UserProgress::Current().IsItemPurchased("B"));
}

TEST_F(SelectorTest, GameOverShowsThePanelWithTheGamesOwnNumbersAndAContinueMakesItTouchable) {
    Build({Preset("A"), Preset("B")});
    Game()->End(1234);
    EXPECT_TRUE(On(selector->gameOver));
    EXPECT_TRUE(On(selector->fieldBlocker));
    EXPECT_FALSE(On(selector->restartButton));
    // Navigation stays on, so a player can move to another game without continuing this one.
    EXPECT_TRUE(On(selector->navigation));
    // The panel groups thousands: 1234 is written as 1,234.
    EXPECT_EQ(selector->gameOverScore->text, "1,234");
    EXPECT_EQ(Game()->fieldAnimator->currentState(), "Middle");

    // Continue raises its event inside the call, and the selector takes down the panel and the
    // blocker before it returns.
    ASSERT_TRUE(Game()->Continue());
    EXPECT_FALSE(On(selector->gameOver));
    EXPECT_FALSE(On(selector->fieldBlocker));
    EXPECT_TRUE(On(selector->restartButton));
    EXPECT_EQ(Game()->fieldAnimator->currentState(), "Big");
}

TEST_F(SelectorTest, MinimisingShrinksAndStopsTheGameAndMaximisingBringsItBack) {
    Build({Preset("A"), Preset("B")});
    // Minimising hides navigation and restart as well as stopping the clock and input, and
    // maximising has to undo each of these.
    selector->MinimizeCurrentGame(true);
    EXPECT_EQ(Game()->fieldAnimator->currentState(), "Small");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(Game()->AcceptsInput());
    EXPECT_FALSE(On(selector->navigation));
    EXPECT_FALSE(On(selector->restartButton));
    selector->MinimizeCurrentGame(false);
    EXPECT_EQ(Game()->fieldAnimator->currentState(), "Big");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(On(selector->navigation));
    EXPECT_TRUE(On(selector->restartButton));

    // A finished game is the second case: maximising must bring back the game-over layout, not the
    // one for a running game.
    Game()->End(10);
    selector->MinimizeCurrentGame(true);
    selector->MinimizeCurrentGame(false);  // over: back at the middle size, behind the blocker
    EXPECT_EQ(Game()->fieldAnimator->currentState(), "Middle");
    EXPECT_TRUE(On(selector->fieldBlocker));
}

TEST_F(SelectorTest, EmptyPresetsOrTooFewTogglesAreRefused) {
    Build({});
    EXPECT_EQ(selector->CurrentGame(), nullptr);
    // Three presets with two toggles would leave the third without one, so the whole list is
    // refused and no game is built.
    Build({Preset("A"), Preset("B"), Preset("C")}, 2);
    EXPECT_EQ(selector->CurrentGame(), nullptr);
}

TEST_F(SelectorTest, ASwitchRaisesCurrentGameChangedWithTheNewGame) {
    Build({Preset("A"), Preset("B")});
    std::vector<std::string> seen;
    // Subscribed after Build, so the first game is not recorded. The listener reads the name
    // itself, which shows that the new game is already in place when the event is raised; with two
    // presets the second step wraps back to A.
    auto listening = selector->CurrentGameChanged.Subscribe([&] { seen.push_back(GameName()); });
    selector->NextGame();
    selector->NextGame();
    EXPECT_EQ(seen, (std::vector<std::string>{"B", "A"}));
}

TEST_F(SelectorTest, TheStarterShowsTheGamePlayedLastAndHearsItsContinue) {
    // Set before the first frame, when the starter chooses its game. With no navigation to correct
    // it, that choice decides what is shown.
    UserProgress::Current().SetCurrentGameId("B");
    GameObject* root = CreateObject("Starter");
    // Inactive during set-up for the same reason as the selector: it must not start before its
    // presets, parent and blocker are assigned.
    root->SetActive(false);
    GameObject* frame = CreateObject("GameFrame", root);
    PresetGameHost::AddFieldAnimator(*frame);
    auto* starter = root->AddComponent<GameStarter>();
    starter->gamePresets = {Preset("A"), Preset("B")};
    starter->gameParent = frame;
    starter->fieldBlocker = CreateObject("Blocker", root);
    root->SetActive(true);
    Frames(1);
    auto* game = dynamic_cast<ToyGame*>(starter->CurrentGame());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->GameId(), "B");
    // Unlike the selector, the starter has no panel or buttons here; the blocker and the field
    // size are what show that it heard the game end and continue.
    game->End(5);
    EXPECT_TRUE(starter->fieldBlocker->activeSelf());
    game->Continue();
    EXPECT_FALSE(starter->fieldBlocker->activeSelf());
    EXPECT_EQ(game->fieldAnimator->currentState(), "Big");
}

}  // namespace
}  // namespace quillet
