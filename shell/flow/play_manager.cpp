#include "shell/flow/play_manager.h"

#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/services/game_services.h"
#include "shell/flow/ctr_base.h"
#include "shell/flow/find_port.h"
#include "shell/overlay_port.h"
#include "shell/pool/pool_manager.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "shell/services/platform_links.h"
#include "shell/stats/game_stats_migration.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {
namespace {

// What a counter gained since `last`; a counter below it was set back to 0 and counted again.
int Gain(int now, int& last) {
    // With last at 5 and now at 8 the gain is 3; if now is 2 the counter must have restarted, and
    // the whole 2 counts.
    const int gained = now >= last ? now - last : now;
    last = now;
    return gained;
}

}  // namespace

void PlayManager::Awake() {
    SceneCheck();
    if (!commonUI) CreateOverlay();
    coinTextRefresh = GameData::CoinTextRefresh().Subscribe(this, [this] {
        if (auto* port = overlay()) port->RefreshCoinText();
    });
    SoundList::SetPlayedGameSource([self = Ref<PlayManager>(this)] { return self ? self->playGame : std::string(); });
    GameData::SetSessionGainSource([self = Ref<PlayManager>(this)] {
        return self ? self->TakeSessionGains() : SessionCounters{};
    });
    // Before any game is counted, so an older profile's figures are taken over first.
    MigrateGameStats();
    // The sound service plays each scene's music from the first scene on.
    SoundManager::Instance();
}

void PlayManager::CreateOverlay() {
    // A root of its own, because only root canvases are drawn; kept across scene loads like the
    // session manager, and destroyed with it. It keeps the placement of its template (a canvas over
    // the whole screen).
    GameObject* root = Resources::Instantiate("CommonUI");
    if (!root) return;  // the resource is missing; Instantiate logged it
    World::Current().DontDestroyOnLoad(root);
    overlayRoot = root;
    commonUI = FindPort<OverlayPort>(*root);
    SetCurrentOverlay(commonUI.Get());
}

void PlayManager::OnDestroy() {
    if (GameObject* root = overlayRoot.Get()) World::Current().Destroy(root);
    Singleton<PlayManager>::OnDestroy();
}

CtrBase* PlayManager::currentBase() const { return _ctrBase.Get(); }
void PlayManager::SetCurrentBase(CtrBase* controller) { _ctrBase = controller; }

OverlayPort* PlayManager::overlay() const { return CurrentOverlay(); }

void PlayManager::SetIsTouch(bool value) {
    if (auto* port = overlay()) port->SetInputEnabled(value);
}

void PlayManager::LoadScene(std::string_view sceneName) {
    // A request made during a load is dropped, not queued.
    if (isLoadScene) return;
    isLoadScene = true;
    SoundManager::PrepareSceneMusic(sceneName);
    sceneLoadHold.Hold();
    // The name is copied into a string because the sequence goes on after this call returns, when
    // the caller's view may no longer be valid.
    StartSequence(LoadSceneRoutine(std::string(sceneName)));
}

Sequence PlayManager::LoadSceneRoutine(std::string sceneName) {
    // False keeps no idle instances, not even the preloaded ones.
    PoolManager::DestroyAllInactive(false);
    auto operation = World::Current().scenes().LoadAsync(sceneName);
    if (!operation) {
        // Unknown scene (the engine logged it): give up this load so later ones are not refused forever.
        isLoadScene = false;
        sceneLoadHold.Release();
        co_return;
    }
    while (!operation->isDone) {
        // Activation is held back while progress is below 0.9. From there on, one more frame
        // passes before the scene may activate, and another before isDone is tested again.
        if (operation->progress < 0.9f) {
            operation->allowSceneActivation = false;
            co_await NextFrame();
        } else {
            co_await NextFrame();
            operation->allowSceneActivation = true;
            co_await NextFrame();
        }
    }
    // The new scene is active only now, so sceneType has to be read again here.
    SceneCheck();
    if (cameraSequence.IsRunning()) {
        // Clearing the flag also makes cameraSoundLooping report false once the loop has been
        // stopped.
        isCameraSound = false;
        StopSequence(cameraSequence);
    }
    cameraSequence = {};
    isLoadScene = false;
    sceneLoadHold.Release();
    // Input comes back on after a completed load, whoever switched it off before.
    SetIsTouch(true);
}

std::string PlayManager::GetSceneName() {
    scene = World::Current().scenes().activeSceneName();
    return scene;
}

void PlayManager::SceneCheck() {
    // A scene name other than the three below leaves sceneType at its previous value.
    const std::string& name = World::Current().scenes().activeSceneName();
    if (name == Data::scene_home)
        sceneType = SceneType::Home;
    else if (name == Data::scene_play)
        sceneType = SceneType::Play;
    else if (name == Data::scene_result)
        sceneType = SceneType::Result;
}

void PlayManager::CameraSound() { StartSequence(CameraSoundRoutine()); }

Sequence PlayManager::CameraSoundRoutine() {
    // Five sounds, each followed by a wait of 0.1 to 0.3 seconds, take about 0.5 to 1.5 seconds in
    // all.
    for (int i = 0; i < 5; ++i) {
        PlaySoundEffect(SoundList::sound_gameover_sfx_cameraflash());
        co_await Wait(Random::Range(0.1f, 0.3f));
    }
}

void PlayManager::CameraSoundLoop() {
    // Set before the sequence starts, because its loop tests the flag before the first sound.
    isCameraSound = true;
    cameraSequence = StartSequence(CameraSoundLoopRoutine());
}

Sequence PlayManager::CameraSoundLoopRoutine() {
    while (isCameraSound) {
        PlaySoundEffect(SoundList::sound_gameover_sfx_cameraflash());
        co_await Wait(Random::Range(0.1f, 0.3f));
    }
}

void PlayManager::ShowLeaderboardUI() {
    GameServices& games = PlatformLinks::Games();
    if (games.IsSignedIn()) {
        games.ShowLeaderboardScreen(GameServices::kHighScores);
        return;
    }
    // The answer arrives through the callback; a failed sign-in shows nothing.
    games.SignIn([&games](bool success) {
        if (success) games.ShowLeaderboardScreen(GameServices::kHighScores);
    });
}

void PlayManager::ResetSessionCounters() {
    // countPlay counts the games of the whole run (the analytics' level number): it goes on.
    counters = {.countPlay = counters.countPlay};
    rolledUp = {.countPlay = rolledUp.countPlay};
}

SessionCounters PlayManager::TakeSessionGains() {
    return {Gain(counters.countPlay, rolledUp.countPlay),
            Gain(counters.countBreakeBrick, rolledUp.countBreakeBrick),
            Gain(counters.countAllClear, rolledUp.countAllClear),
            Gain(counters.countAllStars, rolledUp.countAllStars),
            Gain(counters.countLuckyBonus, rolledUp.countLuckyBonus),
            counters.countHighestCombo};
}

}  // namespace quillet
