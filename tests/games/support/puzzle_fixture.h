#pragma once
// A headless world for the tap, path and placement games: an in-memory preferences store, a seeded
// random source, a canvas to build a game into, helpers to store a field before the game starts and
// to step until the game has settled, and the log read back.
#include "core/input/bot_input.h"
#include "core/state/game_state.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_root.h"
#include "platform/window/input_router.h"
#include "tests/games/support/stored_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace quillet::puzzle_test {

inline constexpr float FrameTime = 1.0f / 60.0f;

class PuzzleFixture : public ::testing::Test {
protected:
    PuzzleFixture() {
        Forget();
        Log::Init();
        Log::ClearRecent();
        Input::Reset();
        Random::InitState(20240611);
        std::vector<InputEvent> leftover;
        BotInput::TakeEvents(leftover);
        Canvas::Fit(*world, {1080, 1920});
        canvas = ui::CreateCanvas("Canvas");
    }
    ~PuzzleFixture() override {
        events.reset();
        world.reset();
        Forget();
    }

    static void Forget() {
        ThemeController::Unload();
        UserProgress::Unload();
        PlayerPrefs::Use(nullptr);
    }

    // Writes `state` under `id`, where the game looks for it when it starts.
    static void Store(std::string_view id, const GameState& state) { PlayerPrefs::SetString(id, state.ToJson()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(FrameTime);
    }
    // Steps until `done` holds; false when it did not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world->Step(FrameTime);
        }
        return done();
    }

    // Frames in which the bots' queued input is delivered before each frame, as the frame loop does;
    // stops early once `done` holds. False when it never did.
    bool RunBotsUntil(const std::function<bool()>& done, int maxFrames) {
        std::vector<InputEvent> queued;
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            BotInput::DeliverQueued(*world, queued);
            world->Step(FrameTime);
        }
        return done();
    }

    // A press and release at a canvas point, as the main loop delivers them.
    void Tap(Vector2 at) {
        Send(InputEvent::Type::Down, at);
        Send(InputEvent::Type::Up, at);
    }
    // A press at `start`, lifted by 30 points and held there 12 frames (a piece rises over the finger),
    // then the finger moved to `releaseAt(finger)` and let go there, as a player drags.
    void Drag(Vector2 start, const std::function<Vector2(Vector2 finger)>& releaseAt) {
        Vector2 finger = start;
        Send(InputEvent::Type::Down, finger);
        Frames(1);
        finger.y += 30;
        Send(InputEvent::Type::Move, finger);
        Frames(12);
        finger = releaseAt(finger);
        Send(InputEvent::Type::Move, finger);
        Frames(1);
        Send(InputEvent::Type::Up, finger);
        Frames(1);
    }
    void Send(InputEvent::Type type, Vector2 at) {
        InputEvent e;
        e.frame = world->time().frameCount + 1;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        InputRouter::Dispatch(e);
    }
    void Key(const char* key) {
        InputEvent e;
        e.frame = world->time().frameCount + 1;
        e.type = InputEvent::Type::Key;
        e.key = key;
        InputRouter::Dispatch(e);
        Frames(1);
        InputEvent up = e;
        up.type = InputEvent::Type::KeyUp;
        InputRouter::Dispatch(up);
    }

    static int Coins() { return UserProgress::Current().Coins(); }

    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<EventSystem> events = std::make_unique<EventSystem>();
    GameObject* canvas = nullptr;
};

}  // namespace quillet::puzzle_test
