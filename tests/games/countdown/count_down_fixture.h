#pragma once
// A headless count-down game for tests: a fresh world stepped at a fixed time step, an in-memory
// preferences store, an overlay that records the star fly-ins, and helpers to lay out a stored game,
// place bricks, steer and drop like the tap controller does, and read the field back.
#include "core/bricks/numbered_brick.h"
#include "core/input/input_controller.h"
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "games/countdown/count_down_rules.h"
#include "games/countdown/count_down_scene.h"
#include "games/countdown/game_controller_countdown.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/ui_root.h"
#include "shell/quiet_overlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quillet::countdown_test {

// The persistent overlay as the session manager builds it from "CommonUI"; it records fly-ins.
class RecordingOverlay : public QuietOverlay {
public:
    struct FlyIn {
        int value;
        Vector2 from;
    };
    std::vector<FlyIn> stars;

    void FlyStars(int value, Vector2 firstPos) override { stars.push_back({value, firstPos}); }
};

using Cells = std::map<Vector2Int, int>;

inline constexpr float FrameTime = 1.0f / 60.0f;

class CountDownFixture : public ::testing::Test {
protected:
    CountDownFixture() {
        Forget();
        Random::InitState(20240611);
        Resources::Register("CommonUI", [](GameObject* parent) {
            GameObject* root = CreateObject("CommonUI", parent);
            root->AddComponent<RecordingOverlay>();
            return root;
        });
    }
    ~CountDownFixture() override {
        world.reset();
        Forget();
    }

    static void Forget() {
        ThemeController::Unload();
        UserProgress::Unload();
        PlayerPrefs::Use(nullptr);
    }

    // Writes a stored game that Start restores: `bricks` on the field, the falling brick at `current`
    // (it must be one of `bricks`), `next` in the preview.
    static void StoreGame(const Cells& bricks, Vector2Int current, int next, int rows = 8, int score = 0,
                          std::string_view id = GameIds::CountDown) {
        GameState2048Bricks state;
        std::vector<int> field(static_cast<std::size_t>(5 * rows), 0);
        for (const auto& [cell, number] : bricks) field[static_cast<std::size_t>(cell.x * rows + cell.y)] = number;
        state.SetField(field);
        state.SetCurrentBrick(current);
        state.SetNextBrick(next);
        state.SetScore(score);
        PlayerPrefs::SetString(std::string(id), state.ToJson());
    }

    // The game as the play scene holds it, after its first frame.
    GameController_CountDown* Build(CountDownSceneDef def = {}) {
        GameObject* canvas = ui::CreateCanvas("Canvas");
        BuildCountDownGame(canvas, def);
        Frames(1);
        game = GameController_CountDown::instance();
        return game;
    }

    void Frames(int n, float dt = FrameTime) {
        for (int i = 0; i < n; ++i) world->Step(dt);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FrameTime + 0.5f)); }

    // Steps until `done` holds; false when it did not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world->Step(FrameTime);
        }
        return done();
    }

    bool IsSteering() const { return !game->IsAnimating() && !game->IsFalling() && !game->IsGameOver(); }

    // Press on `column` and let go, as the tap controller reports it; then wait for the landing to
    // resolve and the next brick to be steered (or the game to end).
    bool DropAt(int column) {
        InputController::OnMove(column);
        InputController::OnDown();
        return RunUntil([this] { return game->IsGameOver() || (IsSteering() && game->PendingStars() == 0); });
    }

    // A brick placed straight into the field, replacing what the cell held (star bricks exist only
    // during a resolution otherwise).
    NumberedBrick* Place(Vector2Int cell, int number) {
        if (NumberedBrick* old = game->field.Get(cell)) Destroy(&old->gameObject());
        NumberedBrick* brick = game->CreateBrick();
        brick->SetNumber(number);
        brick->SetColorIndex(CountDownRules::ColorIndexFor(number));
        brick->transform().anchoredPosition = game->GetBrickPosition(static_cast<Vector2>(cell));
        game->field[cell] = brick;
        return brick;
    }

    // Every brick of the field but the falling one.
    Cells Resting() const {
        Cells cells;
        for (int x = 0; x < game->bricksCount.x; ++x)
            for (int y = 0; y < game->bricksCount.y; ++y) {
                int number = 0;
                if (Vector2Int{x, y} != game->CurrentBrick() && game->TryGetNumber({x, y}, number))
                    cells[{x, y}] = number;
            }
        return cells;
    }

    int Score() const { return game->State()->Score(); }
    static int Stars() { return UserProgress::Current().Stars(); }
    static int Coins() { return UserProgress::Current().Coins(); }
    RecordingOverlay* Overlay() const { return World::Current().FindObjectOfType<RecordingOverlay>(); }

    std::unique_ptr<World> world = std::make_unique<World>();
    GameController_CountDown* game = nullptr;
};

}  // namespace quillet::countdown_test
