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
#include "shell/flow/app_lifetime.h"
#include "shell/util/hand_cursor.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace quillet {
namespace {

using Clock = std::chrono::steady_clock;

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
        auto last = Clock::now();
        while (!ShouldStop()) {
            const auto frameStart = Clock::now();
            const float realDt = options.fixedDt ? *options.fixedDt
                                                 : std::chrono::duration<float>(frameStart - last).count();
            last = frameStart;

            DispatchInput();
            world.AdvanceTime(realDt);
            world.RunFrame();
            UpdatePlatformServices(world.time().unscaledDeltaTime);
            AudioSystem::Update(world.time().unscaledDeltaTime);
            PlayerPrefs::Store().CommitIfDirty();
            const bool drew = display.Present(world);
            report.FrameWork(MicrosSince(frameStart));
            if (drew && !std::exchange(presentedOnce, true)) {
                report.FramePresented();
                // What the first frame need not wait for. The game draws its own pointer: hiding the
                // system's asks the display for a blank cursor.
                if (!options.headless) {
                    AudioSystem::OpenDevice();
                    display.OpenControllers();
                    HandCursor::Create();
                }
            }
            ++frames;
            if (!options.fixedDt) Pace(frameStart, drew);
        }
        report.SetFrames(frames);
    }

    World& worldRef() { return world; }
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

    // Keeps the frame rate at the target, and sleeps until the next event while nothing is due.
    void Pace(Clock::time_point frameStart, bool drew) {
        if (!drew && !world.HasPendingWork()) {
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
    unsigned long long frames = 0;
    bool presentedOnce = false;
};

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
    PlayerPrefs::Use(SqlitePrefsStore::OpenInDataDir());
    Settings::Use(Settings::Load());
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

    int status = 0;
    {
        FrameLoop loop(options, *display);
        if (!loop.Prepare()) {
            status = 2;
        } else {
            loop.Run();
            if (!loop.FinishRecording()) status = 1;
            if (!options.screenshotFile.empty() && !display->SaveScreenshot(loop.worldRef(), options.screenshotFile))
                status = 1;
            if (!options.reportFile.empty() && !loop.runReport().Write(options.reportFile, CollectRunTotals()))
                status = 1;
        }
        AppLifetime::BeginQuit();  // nothing may come back to life while the world is torn down
        PlayerPrefs::Save();
    }
    AudioSystem::Shutdown();
    return status;
}

}  // namespace quillet
