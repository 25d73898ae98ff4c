#pragma once
// A headless world with the home, play and result scenes registered, the shell's test services and
// stand-in overlay, and ways to drive a screen as a player does: load a scene, press a named button
// where it is drawn (so a button hidden or covered by something else does not take the press), and
// press keys.
#include "core/themes/theme_controller.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_raycast.h"
#include "screens/scenes.h"
#include "shell/flow/play_manager.h"
#include "tests/shell/shell_fixture.h"

#include <string>

namespace quillet::testing {

class ScreensFixture : public ShellFixture {
protected:
    ScreensFixture() {
        ThemeController::Unload();
        Input::Reset();
        Time::SetTimeScale(1);
        RegisterMainScreens();
    }
    ~ScreensFixture() override {
        Input::Reset();
        Time::SetTimeScale(1);
        ThemeController::Unload();
    }

    // Loads a scene straight through the engine and runs its first frames.
    void Load(const std::string& scene) {
        world.scenes().LoadAsync(scene);
        ASSERT_TRUE(StepUntil([&] { return world.scenes().activeSceneName() == scene; }, 30)) << scene;
        StepFor(0.1f);
    }

    // Steps until a load started by the screens (PlayManager::LoadScene) has made `scene` active.
    bool WaitForScene(const std::string& scene, int maxFrames = 120) {
        return StepUntil([&] { return world.scenes().activeSceneName() == scene; }, maxFrames);
    }

    // A press and release at the centre of the active object `name`; false when no such object is up.
    bool Click(const std::string& name) {
        GameObject* object = world.Find(name);
        if (!object) return false;
        const Vector2 at = object->transform().WorldMatrix().Apply(object->transform().rect().Center());
        Pointer(InputEvent::Type::Down, at);
        Pointer(InputEvent::Type::Up, at);
        return true;
    }

    // `pointerId` 0 is the mouse or the first finger; a finger that lands while another rests is 1.
    void Pointer(InputEvent::Type type, Vector2 at, int pointerId = 0) {
        InputEvent event;
        event.type = type;
        event.x = at.x;
        event.y = at.y;
        event.pointerId = pointerId;
        events.ProcessPointer(event);
    }

    // Where the active object `name` is drawn (canvas units); empty when no such object is up.
    Rect RectOf(const std::string& name) {
        GameObject* object = world.Find(name);
        return object && object->activeInHierarchy() ? CanvasRectOf(*object) : Rect{};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }

    // The key goes down before the next frame, which runs.
    void PressKey(const std::string& key) {
        InputEvent event;
        event.frame = world.time().frameCount + 1;
        event.type = InputEvent::Type::Key;
        event.key = key;
        Input::Apply(event);
        Step();
        InputEvent up = event;
        up.type = InputEvent::Type::KeyUp;
        up.frame = world.time().frameCount + 1;
        Input::Apply(up);
    }

    // Lets the test ads network load every placement.
    void AdsReady() {
        services->ads.Initialize("test", true);
        StepFor(0.6f);
    }

    PlayManager& Session() { return *PlayManager::Instance(); }

    EventSystem events;
};

}  // namespace quillet::testing
