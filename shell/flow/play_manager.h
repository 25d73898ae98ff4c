#pragma once
// The session manager: outlives every scene, loads scenes, owns the persistent overlay, switches
// touch input, knows the current scene's controller and carries the numbers of the game in progress.
#include "core/contract/pause_reasons.h"
#include "platform/engine/event.h"
#include "platform/i18n/translate.h"
#include "shell/flow/scene_type.h"
#include "shell/lifetime/singleton.h"
#include "profile/session_counters.h"

#include <string>
#include <string_view>

namespace quillet {

class CtrBase;
class OverlayPort;

class PlayManager final : public Singleton<PlayManager> {
public:
    SceneType sceneType = SceneType::None;
    bool isLoadScene = false;
    int score = 0;
    int stars = 0;
    bool isSaveGameStart = false;
    // The game the play scene hosts (a registered play game's identifier; empty: the count-down
    // game). It stays across "play again".
    std::string playGame;
    // What the game in progress is: its mode for the result's awards and the stored last game
    // (SavedMode), and the word the continue popup and the result show before its stars.
    std::string playedMode{"puzzle"};
    std::string starsCaption{N_("Stars")};
    bool isFade = false;

    // The hosted game the play scene shows (HostedGame::GameId), whose statistics a finished game
    // counts into; empty until a game is shown.
    std::string playedGameId;

    // Session counters, rolled into the lifetime statistics by GameData::SaveData.
    SessionCounters counters;

    bool isPopupOn = false;
    // The full-screen panel open on the home screen (a PanelBase), or none.
    Ref<Component> panelBase;
    // The persistent overlay's component (a CommonUI); overlay() is its interface.
    Ref<Component> commonUI;
    // The active scene's name as last read by GetSceneName.
    std::string scene;

    CtrBase* currentBase() const;
    void SetCurrentBase(CtrBase* controller);
    OverlayPort* overlay() const;

    // On or off for all touch input to the user interface.
    void SetIsTouch(bool value);

    // Starts an asynchronous load of the scene unless one is under way.
    void LoadScene(std::string_view sceneName);
    std::string GetSceneName();
    void SceneCheck();

    // The camera-flash sound five times, or over and over until the next scene load has finished.
    void CameraSound();
    void CameraSoundLoop();
    bool cameraSoundLooping() const { return isCameraSound; }

    // The game services' leaderboard screen, signing in first when needed.
    void ShowLeaderboardUI();

    // Sets the counters of the game in progress to 0 (a new game); their roll-up starts afresh.
    // countPlay, the games played in this run, goes on counting.
    void ResetSessionCounters();
    // What the counters gained since the previous call (the statistics roll-up's share).
    SessionCounters TakeSessionGains();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateOverlay();
    Sequence LoadSceneRoutine(std::string sceneName);
    Sequence CameraSoundRoutine();
    Sequence CameraSoundLoopRoutine();

    Ref<GameObject> overlayRoot;
    Ref<CtrBase> _ctrBase;
    SequenceHandle cameraSequence;
    bool isCameraSound = false;
    // While a scene loads no game takes input and the clock runs, also under the old scene's holds
    // (which go with its objects).
    PauseHold sceneLoadHold{PauseReason::SceneLoad};
    SessionCounters rolledUp;
    Connection coinTextRefresh;
};

}  // namespace quillet
