#pragma once
// Draws a move hint over the board: a soft band along the lane the move runs in (a falling game's
// column), a pulsing outline on each cell the move ends on and a trail of dots, growing towards the
// target, from the piece that moves. In the theme's text colour (or a game's own ink), like the rest
// of the play screen's controls. It stays up until the player touches the screen or presses a key,
// the game stops waiting for a move (the move began, the game ended or was paused) or ShowSeconds
// of real time have passed. It never takes a touch: the player plays through it.
#include "core/contract/hosted_game.h"
#include "core/contract/move_hint.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <vector>

namespace quillet {

class GameObject;

class MoveHintOverlay final : public Component {
public:
    static constexpr float ShowSeconds = 6;
    static constexpr float DotGap = 46;  // between the trail's dots, canvas points

    void Show(HostedGame& game, const MoveHint& hint);
    void Hide();
    bool IsShown() const { return !marks.empty(); }

protected:
    void Update() override;

private:
    // The player pressed something since the hint appeared.
    static bool PlayerActed();
    GameObject* Mark(const char* name, const char* sprite, Rect area, float alpha, const std::optional<HudColors>& own);
    void Trail(Vector2 from, Vector2 to, const std::optional<HudColors>& own);

    Ref<HostedGame> game;
    std::vector<Ref<GameObject>> marks;
    float left = 0;
    bool firstFrame = false;  // the press that asked for the hint is still this frame's
};

}  // namespace quillet
