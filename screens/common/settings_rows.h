#pragma once
// The sound and vibration controls that the home settings sheet and the pause popup share: a
// volume row (the icon with its muted mark, then the bar) and the vibration switch's track.
#include "platform/engine/math.h"
#include "screens/common/audio_bar.h"

#include <string>

namespace quillet {

class GameObject;
class Switch;

namespace screen {

// Where a volume row sits and how its parts are spread along it.
struct VolumeRowDef {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position;
    float width = 740;
    float iconX = 50;  // from the row's left edge
    float barX = 430;  // the bar's centre, from the row's left edge
    float barWidth = 560;
};

AudioBar* VolumeRow(GameObject* parent, std::string name, const char* icon, AudioBar::SliderType type,
                    const VolumeRowDef& def);
// The switch's track with its knob, wired to a Switch on the track.
Switch* SwitchTrack(GameObject* parent, Vector2 anchor, Vector2 position);

}  // namespace screen
}  // namespace quillet
