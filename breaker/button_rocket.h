#pragma once
// The rocket button and its meter. The meter gains a step at every turn change and is full after 25;
// a full meter makes the rocket ready (its sound, the decoration, the particles, the icon at full
// opacity). Pressing the ready rocket (not while the turn loop is locked) swaps the launcher for the
// target choice; a column's target launches the rocket up it and empties the meter; the close button
// keeps the rocket ready. A launch neither locks the turn loop nor ends the turn.
#include "breaker/breaker_layout.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "shell/lifetime/current_instance.h"

#include <vector>

namespace quillet {

class Button;
class Image;
class WorldParticles;

class ButtonRocket final : public Component, public CurrentInstance<ButtonRocket> {
public:
    static constexpr float FillSeconds = 0.15f;
    static constexpr float LaunchDrop = 3;  // the rocket starts this far below its column's position

    bool isRocketReady = false;
    float reloadCount = 0;
    float reloadMaxCount = breaker::RocketReloadTurns;
    Ref<GameObject> rocketArea;
    Ref<Image> rocketFiilAmount;  // the meter; its first child shows while the rocket is ready
    std::vector<Vector2> rokectShotPos;
    Ref<WorldParticles> fxRocketOn;
    Ref<Image> imageRocket;
    Ref<GameObject> buttonClose;
    // The presses: the rocket button itself, the close button, one target per column.
    Ref<Button> rocketButton;
    Ref<Button> closeButton;
    std::vector<Ref<Button>> targetButtons;

    float ReloadCount() const { return reloadCount; }
    float ReloadMaxCount() const { return reloadMaxCount; }

    void CheckRocketCoolTime();
    void SetFillAmount();
    void Reload();
    // A game resumed at `turn`: the meter holds that many steps.
    void SetReloadCount(int turn);
    void Click_Rocket();
    void Cancel();
    void Click_Rocket_Area(int num);
    // The target choice is up (the aim takes no presses then).
    bool IsChoosing() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowLauncher(bool shown);
    void ShowDecoration(bool shown);

    std::vector<Connection> clicks;
};

}  // namespace quillet
