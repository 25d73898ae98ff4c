#include "app/app.h"

#include "app/app_scenes.h"
#include "app/display.h"
#include "app/flow_bot.h"
#include "app/input_script.h"
#include "app/run_report.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/services/local_notifications.h"
#include "platform/services/platform_services.h"
#include "platform/settings/settings.h"
#include "platform/system/data_dir_lock.h"
#include "platform/system/paths.h"
#include "platform/system/quit_request.h"
#include "platform/ui/event_system.h"
#include "shell/lifetime/app_lifetime.h"
#include "shell/locale/player_locale.h"
#include "shell/util/hand_cursor.h"

#include <chrono>
#include <iostream>
#include <thread>

#ifdef __EMSCRIPTEN__
#include "platform/web/browser_page.h"

#include <emscripten.h>
#endif

namespace quillet {
namespace {

using Clock = std::chrono::steady_clock;

// What a frame spends on music made in slices (the browser's): with the piece that passes it, under
// 2 ms, which a 60 Hz frame affords beside the game's own work.
constexpr auto kMusicSliceBudget = std::chrono::microseconds(1500);

#ifdef __EMSCRIPTEN__
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

class FrameLoop {
public:
    FrameLoop(const AppOptions& options, Display& display) : options(options), display(display) {}

    bool Prepare() {
        if (!options.replayFile.empty() && !replay.Open(options.replayFile)) return false;
        if (!options.recordFile.empty() && !recorder.Open(options.recordFile)) return false;
        sceneConnection = world.scenes().sceneLoaded.Subscribe([this](const std::string& name) {
            report.SceneActivated(name);
        });
        display.FitCanvas(world);
        RegisterAppScenes(options);
        if (options.bot) FlowBot::Launch();
        if (!world.scenes().LoadAsync(options.scene)) {
            std::cerr << "quillet: unknown scene '" << options.scene
                      << "' (scenes: 0_Splash, 1_Title, 2_Home, 3_Play, 4_Result)\n";
            return false;
        }
        return true;
    }

    void Run() {
        while (Step()) {
        }
    }

    // One frame; false (with nothing done) once the run is over.
    bool Step() {
        if (ShouldStop()) {
            report.SetFrames(frames);
            return false;
        }
        const auto frameStart = Clock::now();
        const float realDt = options.fixedDt ? *options.fixedDt
                                             : std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;

        DispatchInput();
        world.AdvanceTime(realDt);
        world.RunFrame();
        UpdatePlatformServices(world.time().unscaledDeltaTime);
        AudioSystem::Update(world.time().unscaledDeltaTime);
        AudioClips::MakeMusicSlice(kMusicSliceBudget);
        PlayerPrefs::Store().CommitIfDirty();
        const bool drew = display.Present(world);
        report.FrameWork(MicrosSince(frameStart));
        if (drew && !std::exchange(presentedOnce, true)) {
            report.FramePresented();
            // What the first frame need not wait for. The desktop game draws its own pointer: hiding
            // the system's asks the display for a blank cursor. A page keeps the browser's (a phone
            // shows none).
            if (!options.headless) {
                AudioSystem::OpenDevice();
                display.OpenControllers();
                if (!kBrowser) HandCursor::Create();
            }
        }
        ++frames;
        // The browser paces its own animation frames.
        if (!kBrowser && !options.fixedDt) Pace(frameStart, drew);
        return true;
    }

    World& worldRef() { return world; }
    bool Presented() const { return presentedOnce; }
    RunReport& runReport() { return report; }
    bool FinishRecording() { return recorder.Finish(); }

private:
    bool ShouldStop() const {
        if (options.frames && frames >= *options.frames) return true;
        return QuitRequest::IsRequested() || display.CloseRequested();
    }

    void DispatchInput() {
        events.clear();
        // The first frame goes to the screen before the window's own events are read: nothing can
        // have been pressed in a window not yet shown, and taking in its mapping and exposure costs
        // the display dozens of round trips that the first frame need not wait for.
        if (frames > 0) display.Poll(events);
        if (!options.replayFile.empty()) replay.TakeFrame(world.time().frameCount + 1, events);
        if (options.bot) FlowBot::TakeEvents(events);
        for (auto& e : events) {
            e.frame = world.time().frameCount + 1;
            recorder.Write(e);
            display.Dispatch(e);
        }
    }

    // Keeps the frame rate at the target, and sleeps until the next event while nothing is due. A bot
    // plays as a person would, at the target rate: its waiting and thinking are not something the
    // loop could sleep through until an event.
    void Pace(Clock::time_point frameStart, bool drew) {
        if (!drew && !world.HasPendingWork() && !options.bot) {
            display.WaitForEvent(250);
            return;
        }
        const int fps = world.time().targetFrameRate > 0 ? world.time().targetFrameRate : 60;
        const auto budget = std::chrono::microseconds(1000000 / fps);
        const auto spent = Clock::now() - frameStart;
        // A vsync that waits fills most of the budget; a display that ignores it (a virtual one, a
        // driver that does not wait) leaves the loop to pace itself.
        if (display.VsyncPaces() && spent > budget * 3 / 4) return;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }

    const AppOptions& options;
    Display& display;
    World world;
    EventSystem eventSystem;
    RunReport report;
    InputReplay replay;
    InputRecorder recorder;
    std::vector<InputEvent> events;
    Connection sceneConnection;
    Clock::time_point last = Clock::now();
    unsigned long long frames = 0;
    bool presentedOnce = false;
};

// What a run holds from its start to its end, in one place on the heap (see RunApp).
struct AppRun {
    AppRun(const AppOptions& options, DataDirLock lock, std::unique_ptr<Display> display)
        : options(options),
          lock(std::move(lock)),
          display(std::move(display)),
          loop(std::make_unique<FrameLoop>(this->options, *this->display)) {}

    AppOptions options;
    DataDirLock lock;
    std::unique_ptr<Display> display;
    std::unique_ptr<FrameLoop> loop;
};

// Writes what the run was asked to leave behind and closes it; returns the exit status.
int Finish(std::unique_ptr<AppRun> run, bool prepared) {
    int status = prepared ? 0 : 2;
    if (prepared) {
        FrameLoop& loop = *run->loop;
        if (!loop.FinishRecording()) status = 1;
        if (!run->options.screenshotFile.empty() && !run->display->SaveScreenshot(loop.worldRef(), run->options.screenshotFile))
            status = 1;
        if (!run->options.reportFile.empty() && !loop.runReport().Write(run->options.reportFile, CollectRunTotals()))
            status = 1;
    }
    AppLifetime::BeginQuit();  // nothing may come back to life while the world is torn down
    PlayerPrefs::Save();
    run->loop.reset();
    AudioSystem::Shutdown();
    return status;  // the window closes and the data folder is let go after the audio
}

}  // namespace

int RunApp(const AppOptions& options) {
    Log::Init();
    if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);

    if (options.notifications) {
        LocalNotifications::PrintSchedule(std::cout, Paths::DataDir() / LocalNotifications::kFileName);
        return 0;
    }

    // Everything up to the first frame runs on this one thread. Once a process has started a second
    // thread, the C library locks every character read from a file, and the display library reads its
    // key-composition table a character at a time while the video system starts: a worker started here
    // would cost that read more than it could take off the main thread.
    auto lock = DataDirLock::Acquire(Paths::DataDir());
    if (!lock.Held()) {
        std::cerr << "quillet: " << lock.Message() << "\n";
        return DataDirLock::kRefusedExitStatus;
    }
    auto store = SqlitePrefsStore::OpenInDataDir();
#ifdef __EMSCRIPTEN__
    store->SetCommitted(BrowserPage::PersistDataFolder);
#endif
    PlayerPrefs::Use(std::move(store));
    Settings::Use(Settings::Load());
    SetLocaleOverrides({options.language, options.textSize});
    ApplyPlayerLocale();
    // The random source keeps 32 bits: a longer seed is folded in, and seeds below 2^32 stay as they were.
    if (options.seed) Random::InitState(static_cast<std::uint32_t>(*options.seed ^ (*options.seed >> 32)));

    std::string error;
    auto display = Display::Open(options, Settings::Current(), error);
    if (!display) {
        std::cerr << "quillet: " << error << "\n";
        return 1;
    }
    // Silent until the first frame is on the screen: opening the device loads the mixer library.
    // Headless never opens it, so nothing is synthesised for nobody to hear.
    AudioSystem::Init(/*headless=*/true);
    AudioClips::SetSilentRun(options.headless);
    if (!options.headless) AudioClips::UseMusicCache(Paths::CacheDir() / "music");

    auto run = std::make_unique<AppRun>(options, std::move(lock), std::move(display));
    if (!run->loop->Prepare()) return Finish(std::move(run), /*prepared=*/false);
#ifdef __EMSCRIPTEN__
    // The page calls one frame per animation frame from here on; RunApp's stack is unwound first,
    // so the run lives on the heap until the last frame.
    emscripten_set_main_loop_arg(
        [](void* running) {
            auto* run = static_cast<AppRun*>(running);
            BrowserPage::BeforeFrame(run->loop->worldRef());
            if (run->loop->Step()) {
                BrowserPage::AfterFrame(run->loop->Presented());
                return;
            }
            emscripten_cancel_main_loop();
            Finish(std::unique_ptr<AppRun>(run), /*prepared=*/true);
        },
        run.release(), 0, /*simulate_infinite_loop=*/1);
    return 0;
#else
    run->loop->Run();
    return Finish(std::move(run), /*prepared=*/true);
#endif
}

}  // namespace quillet
