/*
 * Gives each shell test a world and process-wide state of its own, so one test's leftovers don't
 * reach the next. The fixture resets the shared statics, publishes its services through
 * PlatformLinks and registers the fakes for the shell to create. Time passes only when a test
 * steps frames; the test then reads what the fakes recorded. On the way out the links are
 * withdrawn before the services behind them are destroyed.
 */
#pragma once
// A headless world for the shell's tests: a fresh in-memory preferences store, outside services of
// their own in a temporary folder, a stand-in overlay and spinner registered under the resource
// names the shell instantiates, and a frame step that also runs the services.
#include "platform/audio/audio_clips.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/services/ads_facade.h"
#include "platform/services/ads_network.h"
#include "platform/services/event_analytics.h"
#include "platform/services/game_services.h"
#include "platform/services/local_notifications.h"
#include "platform/services/timed_event_analytics.h"
#include "platform/settings/settings.h"
#include "platform/system/paths.h"
#include "core/state/user_progress.h"
#include "shell/ads/placement_id.h"
#include "shell/lifetime/app_lifetime.h"
#include "shell/loading_port.h"
#include "shell/overlay_port.h"
#include "shell/pool/pool_manager.h"
#include "shell/services/platform_links.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quillet::testing {

// Records what the shell asked of the overlay.
class FakeOverlay final : public Component, public OverlayPort {
public:
    std::vector<std::string> toasts;
    // Keeps each switch in call order, so a test can check off followed by on; spinnerShown holds
    // just the last value.
    std::vector<bool> inputSwitches;
    int coinRefreshes = 0;
    int starFlights = 0;
    bool spinnerShown = false;

    void SetToast(std::string_view info, float) override { toasts.emplace_back(info); }
    void FadeOut(float) override {}
    void FadeIn(float) override {}
    void Loading(bool value) override { spinnerShown = value; }
    void SetInputEnabled(bool enabled) override { inputSwitches.push_back(enabled); }
    void RefreshCoinText() override { ++coinRefreshes; }
    void FlyStars(int, Vector2) override { ++starFlights; }
    void FlyGameCoins(int, Vector2) override {}
};

class FakeSpinner final : public Component, public LoadingPort {
public:
    std::vector<bool> calls;
    void SetLoading(bool value) override { calls.push_back(value); }
};

// The process id keeps test programs running side by side apart, and the counter separates calls
// within one process: the second call in process 4242 gives quillet-shell-4242-2. Process ids get
// reused, so a folder left under the same name is removed first.
inline std::filesystem::path FreshTempDir() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("quillet-shell-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The outside services of one test, in a folder of their own.
struct TestServices {
    // The notifications' clock captures this, so the object must stay at one address; the fixture
    // holds it through a unique_ptr.
    explicit TestServices(const std::filesystem::path& dir, bool signInSucceeds = true)
        : ads(AdsNetworkDef{.testMode = true, .fillRate = 1.0f, .loadDelaySeconds = 0.5f, .advertSeconds = 3.0f,
                            .seed = 7}),
          facade(ads),
          games(GameServicesDef{dir / "prefs.sqlite3",
                                {{std::string(GameServices::kHighScores), "test.high_scores"},
                                 {std::string(GameServices::kHighScoresBreaker), "test.breaker_high_scores"}},
                                signInSucceeds}),
          events(dir / EventAnalytics::kFileName),
          timed(dir / TimedEventAnalytics::kFileName),
          notifications(LocalNotificationsDef{dir / LocalNotifications::kFileName, [this] { return now; }}) {}

    // Stepping frames doesn't move this clock. A test assigns a new value, which the callback
    // returns from its next call on.
    WallTime now = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    // Must stay declared before facade, which is built from it.
    AdsNetwork ads;
    AdsFacade facade;
    GameServices games;
    EventAnalytics events;
    TimedEventAnalytics timed;
    LocalNotifications notifications;
};

class ShellFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The services put their files in dir, so dir is declared and initialised first.
    ShellFixture() : dir(FreshTempDir()), services(std::make_unique<TestServices>(dir)) {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
        AudioClips::SetSilentRun(true);  // nobody hears a test: clips keep time, nothing is synthesised
        Paths::SetDataDir(dir);
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        Settings settings;
        settings.services.analyticsApiKey = "TESTKEY0000000000000";
        Settings::Use(settings);
        UserProgress::Unload();
        AppLifetime::Restart();
        PoolManager::Clear();
        UseServices(*services);
        Resources::Register("CommonUI", [](GameObject* parent) {
            GameObject* root = CreateObject("CommonUI", parent);
            root->AddComponent<FakeOverlay>();
            return root;
        });
        Resources::Register("LoadingAnim", [](GameObject* parent) {
            GameObject* root = CreateObject("LoadingAnim", parent);
            root->AddComponent<FakeSpinner>();
            return root;
        });
    }

    // This body runs while world and services still exist; they are destroyed after it, world
    // first. The error_code overload keeps a failed removal from throwing out of the destructor,
    // which would end the program.
    ~ShellFixture() override {
        PlatformLinks::Use({});
        PoolManager::Clear();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Hands over plain addresses, so s must outlive their use. A test can pass a set of its own,
    // such as one built with signInSucceeds false.
    static void UseServices(TestServices& s) {
        s.facade.SetAdsRemoved(&IsNoAdsUnlocked);
        PlatformLinks::Use({&s.ads, &s.facade, &s.games, &s.events, &s.timed, &s.notifications});
    }

    // One frame of the world, then the services, as the frame loop runs them.
    void Step(float seconds = kFrame) {
        world.Step(seconds);
        services->ads.Update(seconds);
        services->games.Update();
    }
    // The small tolerance stops rounding in t from adding a frame: 0.05 seconds at 1/60 runs
    // exactly 3. The frame length must be above zero or the loop never ends.
    void StepFor(float seconds, float frame = kFrame) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) Step(frame);
    }
    // Checks before each frame, so a condition that already holds costs none. The last call also
    // counts a change made by the final frame, so the predicate must be safe to repeat.
    template <class Predicate>
    bool StepUntil(Predicate done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }

    std::filesystem::path dir;
    std::unique_ptr<TestServices> services;
    World world;
};

}  // namespace quillet::testing
