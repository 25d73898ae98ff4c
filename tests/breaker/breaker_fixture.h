#pragma once
// A headless brick-breaker game for tests: a fresh world at a 60 Hz step, an in-memory store, the
// session manager with a silent overlay, and a recording UI port in place of the play scene's.
#include "breaker/ball.h"
#include "breaker/block_group.h"
#include "breaker/breaker_layout.h"
#include "breaker/breaker_scene.h"
#include "breaker/breaker_ui_port.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/ui_root.h"
#include "shell/flow/play_manager.h"
#include "shell/quiet_overlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quillet::breaker_test {

class RecordingUi : public Component, public BreakerUiPort {
public:
    int turn = 0, balls = 0, score = 0, added = 0, allClears = 0, turnsReady = 0, luckies = 0;
    bool returnShown = false;
    bool luckyThisTurn = false;
    void SetTurn(int t) override { turn = t; }
    void SetBallCount(int b) override { balls = b; }
    void SetReturnBallButton(bool shown) override { returnShown = shown; }
    void SetScore(int s) override { score = s; }
    void AddScore(int points) override { added += points; }
    void AllClear() override { ++allClears; }
    bool LuckyBonus() override {
        if (luckyThisTurn) return false;
        luckyThisTurn = true;
        ++luckies;
        return true;
    }
    void NextTurnReady() override {
        ++turnsReady;
        luckyThisTurn = false;
    }
};

inline constexpr float FrameTime = 1.0f / 60.0f;

class BreakerFixture : public ::testing::Test {
protected:
    BreakerFixture() {
        PlayerPrefs::Use(nullptr);
        Random::InitState(7);
        RegisterQuietOverlay();
    }
    ~BreakerFixture() override {
        world.reset();
        PlayerPrefs::Use(nullptr);
    }

    PlayManager& Session() { return *PlayManager::Instance(); }

    // The game after its start: the first row placed and the aim unlocked.
    CtrGame* Build() {
        Session();
        GameObject* canvas = ui::CreateCanvas("Canvas");
        game = BuildBreakerGame(canvas, {});
        uiPort = CreateObject("Ui", canvas)->AddComponent<RecordingUi>();
        game->uiPort = uiPort;
        EXPECT_TRUE(RunUntil([this] { return !game->IsLock(); }));
        return game;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(FrameTime);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world->Step(FrameTime);
        }
        return done();
    }
    // Aims at `degrees` and fires; true once the volley is over and the next turn is ready.
    bool Shoot(float degrees) {
        Player* player = Player::instance();
        player->SetAimAngle(degrees);
        player->ShotBall();
        return RunUntil([this] { return game->isGameOver || !game->IsLock(); });
    }
    std::vector<BlockGroup*> Rows() const {
        std::vector<BlockGroup*> rows;
        for (const auto& row : CtrBlock::instance()->blockGroups)
            if (row) rows.push_back(row.Get());
        return rows;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    CtrGame* game = nullptr;
    RecordingUi* uiPort = nullptr;
};

}  // namespace quillet::breaker_test
