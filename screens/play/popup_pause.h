#pragma once
// The pause popup: stops game time, shows the best score, the volume bars, the choice of the play
// track and the vibration switch, and offers resume, again (a new game) and home. It never opens over the continue popup, and
// "home" from a game that is over goes through the result screen, as declining the continue does.
#include "core/contract/pause_reasons.h"
#include "platform/engine/object.h"
#include "screens/overlay/popup_base.h"

#include <string>

namespace quillet {

class CanvasGroup;
class Image;
class Switch;
class Text;

class PopupPause final : public PopupBase {
public:
    static constexpr float FadeSeconds = 0.15f;
    // The play tracks that ship: "sound_play_bgm0" to "sound_play_bgm8".
    static constexpr int TrackCount = 9;

    Ref<Text> textBest;
    Ref<Switch> buttonSwitch;
    Ref<GameObject> switchRow;  // the row that holds buttonSwitch
    bool isOn = false;
    Ref<Text> textMusic;
    Ref<Image> imageArrowR;
    Ref<Image> imageArrowL;
    Ref<CanvasGroup> musicGroup;

    void UIReset();
    void Open() override;
    void Close() override;
    void Click_Home();
    void Click_Again();
    void Click_Music_Left_Arrow();
    void Click_Music_Right_Arrow();
    // Colours the track choice light (on) or dark (off) and lets it take touches only when on.
    void SetMusicOnOff(bool value);

    static int NextTrack(int bgmCount);
    static int PreviousTrack(int bgmCount);
    // "Music {0}" with the track shown from 1.
    static std::string MusicText(int bgmCount);

private:
    void ChooseTrack(int bgmCount);
    static void PrepareNeighbourTracks(int bgmCount);

    PauseHold pauseHold{PauseReason::PausePopup};
};

}  // namespace quillet
