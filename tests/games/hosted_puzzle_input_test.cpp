// The path-lines (square and hexagonal), get-11 and block-placing games as the play scene hosts them,
// built by their hosted entries: no key, tap or drag moves a game that is locked or paused, and the
// same input plays once the hold is gone; a locked game never becomes the game played last; every
// preset names a hosted game and every hosted game has a preset.
#include "core/bricks/base_game_controller.h"
#include "core/bricks/numbered_brick.h"
#include "core/hosting/game_preset.h"
#include "core/contract/pause_reasons.h"
#include "core/state/game_ids.h"
#include "core/state/game_state_1010.h"
#include "games/blocks1010/figure_controller.h"
#include "games/blocks1010/game_controller_1010.h"
#include "games/hosted_games.h"
#include "games/lines/game_controller.h"
#include "tests/games/support/puzzle_fixture.h"

#include <algorithm>
#include <optional>
#include <string>

namespace quillet::puzzle_test {
namespace {

using V = Vector2Int;

enum class Hold { Frozen, PausePopup, SelectorMinimise };

struct HoldCase {
    std::string_view id;
    Hold hold;
    bool byPointer;  // taps and drags, or else keys
};

const HostedGameEntry* Entry(std::string_view id) {
    for (const HostedGameEntry& entry : HostedGames())
        if (entry.id == id) return &entry;
    return nullptr;
}

class HostedPuzzle : public PuzzleFixture {
protected:
    // Stores a game in which the input below makes a move, and builds it as the selector does: frozen
    // (when asked) before its first frame.
    BaseGameController* Build(std::string_view id, bool frozen = false) {
        StoreMovableGame(id);
        const HostedGameEntry* entry = Entry(id);
        if (!entry) return nullptr;
        GameObject* root = entry->build(canvas);
        game = root ? root->GetComponent<BaseGameController>() : nullptr;
        if (!game) return nullptr;
        game->SetFrozen(frozen);
        Frames(2);
        return game;
    }

    static void StoreMovableGame(std::string_view id) {
        if (id == GameIds::Blocks1010) {
            // An empty field and three one-brick figures.
            GameState1010 state;
            state.SetField(std::vector<int>(100, 0));
            state.SetFigures({0, 0, 0});
            state.SetFigureRotations({0, 0, 0});
            state.SetFigureIndexes({1, 1, 1});
            Store(id, state);
            return;
        }
        GameState state;
        if (id == GameIds::Get11) {
            // A checkerboard of 1s and 2s with two 3s side by side in the middle, under the cursor.
            Cells cells;
            for (int x = 0; x < 5; ++x)
                for (int y = 0; y < 5; ++y) cells[{x, y}] = (x + y) % 2 == 0 ? 1 : 2;
            cells[{2, 2}] = 3;
            cells[{3, 2}] = 3;
            state.SetField(Layout(cells, {5, 5}));
        } else {
            // One 2 in the middle cell, where the keyboard cursor starts.
            const V size = id == GameIds::LinesHexagonal ? V{7, 9} : V{9, 9};
            state.SetField(Layout({{Middle(size), 2}}, size));
        }
        Store(id, state);
    }
    static V Middle(V size) { return {size.x / 2, size.y / 2}; }

    // What a move changes: every cell's number (blocks: colour + 1) and, for blocks, the slots on offer.
    std::vector<int> Snapshot() const {
        std::vector<int> seen;
        for (int x = 0; x < game->bricksCount.x; ++x)
            for (int y = 0; y < game->bricksCount.y; ++y) {
                const NumberedBrick* brick = game->field.Get({x, y});
                seen.push_back(brick ? brick->Number() : 0);
            }
        if (const auto* blocks = dynamic_cast<const GameController1010*>(game))
            for (int i = 0; i < blocks->SlotCount(); ++i) seen.push_back(blocks->FigureAt(i));
        return seen;
    }

    // The keys of one move: select and send right (lines), tap (get-11), pick slot 1 and drop (blocks).
    void KeyMove() {
        if (game->GameId() == GameIds::Blocks1010) {
            Key("1");
            Key("Return");
        } else if (game->GameId() == GameIds::Get11) {
            Key("Return");
        } else {
            Key("Return");
            Key("Right");
            Key("Return");
        }
        Frames(40);
    }

    // The same move by pointer: taps on the brick and the cell beside it, a tap on the brick, or a
    // drag of the first slot's figure over the middle of the field.
    void PointerMove() {
        const V middle = Middle(game->bricksCount);
        if (auto* blocks = dynamic_cast<GameController1010*>(game)) {
            const FigureController& slot = *blocks->figureControllers.front();
            const auto corners = game->fieldTransform->transform().GetWorldCorners();
            const Vector2 target = (corners[0] + corners[2]) * 0.5f;
            Drag(slot.transform().position(), [&](Vector2 finger) {
                return slot.bricks.empty() ? finger : finger + (target - slot.bricks.front()->transform().position());
            });
        } else if (const NumberedBrick* brick = game->field.Get(middle)) {
            Tap(brick->transform().position());
            Frames(1);
            if (auto* lines = dynamic_cast<GameController*>(game))
                if (GameObject* cell = lines->EmptyCellObject(middle + V{1, 0})) Tap(cell->transform().position());
        }
        Frames(40);
    }

    BaseGameController* game = nullptr;
};

class HostedInputHeld : public HostedPuzzle, public ::testing::WithParamInterface<HoldCase> {
protected:
    // Holds the case's reason over the game until Release.
    void Hold() {
        if (GetParam().hold == Hold::Frozen) {
            game->SetFrozen(true);
            return;
        }
        pause.emplace(GetParam().hold == Hold::PausePopup ? PauseReason::PausePopup : PauseReason::SelectorMinimise);
        pause->Hold();
    }
    void Release() {
        game->SetFrozen(false);
        pause.reset();
        Frames(5);
    }

    std::optional<PauseHold> pause;
};

TEST_P(HostedInputHeld, InputWaitsUntilTheGameTakesItAgain) {
    ASSERT_NE(Build(GetParam().id), nullptr);
    const auto move = [this] { GetParam().byPointer ? PointerMove() : KeyMove(); };
    const std::vector<int> before = Snapshot();
    Hold();
    move();
    EXPECT_EQ(Snapshot(), before);
    // A refused figure is back in its slot, not held.
    if (const auto* blocks = dynamic_cast<const GameController1010*>(game)) {
        EXPECT_FALSE(blocks->figureControllers.front()->IsHeld());
    }
    Release();
    move();
    EXPECT_NE(Snapshot(), before);
}

const std::string_view Games[] = {GameIds::Lines, GameIds::LinesHexagonal, GameIds::Get11, GameIds::Blocks1010};

std::vector<HoldCase> AllHoldCases() {
    std::vector<HoldCase> cases;
    for (const std::string_view id : Games)
        for (const Hold hold : {Hold::Frozen, Hold::PausePopup, Hold::SelectorMinimise})
            for (const bool byPointer : {false, true}) cases.push_back({id, hold, byPointer});
    return cases;
}

std::string HoldCaseName(const ::testing::TestParamInfo<HoldCase>& info) {
    const char* holds[] = {"Frozen", "PausePopup", "SelectorMinimise"};
    return std::string(info.param.id) + "_" + holds[static_cast<int>(info.param.hold)] +
           (info.param.byPointer ? "_Pointer" : "_Keys");
}

INSTANTIATE_TEST_SUITE_P(Hosted, HostedInputHeld, ::testing::ValuesIn(AllHoldCases()), HoldCaseName);

class HostedGameShown : public HostedPuzzle, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(HostedGameShown, ALockedGameNeverBecomesTheGamePlayedLast) {
    UserProgress::Current().SetCurrentGameId(std::string(GameIds::CountDown));
    ASSERT_NE(Build(GetParam(), true), nullptr);
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), GameIds::CountDown);
    EXPECT_FALSE(game->AcceptsInput());
}

INSTANTIATE_TEST_SUITE_P(Hosted, HostedGameShown, ::testing::ValuesIn(Games),
                         [](const auto& info) { return std::string(info.param); });

TEST(HostedGames, EveryPresetNamesAHostedGameAndEveryHostedGameHasAPreset) {
    const std::vector<GamePreset>& presets = LoadGamePresets();
    std::vector<std::string_view> presetIds, hostedIds;
    for (const GamePreset& preset : presets) presetIds.push_back(preset.name);
    for (const HostedGameEntry& entry : HostedGames()) hostedIds.push_back(entry.id);
    std::sort(hostedIds.begin(), hostedIds.end(), [](std::string_view a, std::string_view b) {
        const auto order = [](std::string_view id) { return std::find(GameIds::All.begin(), GameIds::All.end(), id); };
        return order(a) < order(b);
    });
    // The preset list keeps the order of GameIds::All; the hosted games sorted the same way match it.
    EXPECT_EQ(presetIds, hostedIds);
}

}  // namespace
}  // namespace quillet::puzzle_test
