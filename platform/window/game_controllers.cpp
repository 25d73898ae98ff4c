/*
 * Opens and closes controllers as they come and go and turns their events into key events appended
 * to the caller's list. Convert sends controller events on to Add, Remove, ButtonKey or StickAxis;
 * Open must have started the subsystem first. Both maps are keyed by SDL's instance id, which
 * stays with a controller while it is connected, unlike the device index.
 */
#include "platform/window/game_controllers.h"

#include <spdlog/spdlog.h>

namespace quillet {
namespace {

// The key a button gives; empty for buttons the game does not use.
const char* ButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Right";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Down";
        case SDL_CONTROLLER_BUTTON_A: return "Return";
        case SDL_CONTROLLER_BUTTON_B: return "Escape";
        case SDL_CONTROLLER_BUTTON_START: return "Pause";
        default: return "";
    }
}

void Key(InputEvent::Type type, std::string key, unsigned long long frame, std::vector<InputEvent>& out) {
    InputEvent event;
    event.frame = frame;
    event.type = type;
    event.key = std::move(key);
    out.push_back(std::move(event));
}

// -1, 0 or 1 from the stick's travel, holding the last direction until the stick is nearly back.
int Direction(int value, int held) {
    // Two thresholds keep a stick near the limit from flickering: 16000 presses right, falling to
    // 9000 still holds it, and 8000 lets go. A jump to the opposite side past 16000 changes
    // direction at once.
    if (value <= -GameControllers::kStickPress) return -1;
    if (value >= GameControllers::kStickPress) return 1;
    // Multiplying by held gives the travel in the held direction: -9000 * -1 is 9000 for a stick
    // held left.
    if (held != 0 && value * held > GameControllers::kStickRelease) return held;
    return 0;
}

}  // namespace

GameControllers::~GameControllers() {
    // Controllers are closed before the subsystem they belong to shuts down.
    for (auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
    if (opened) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::Open() {
    if (opened) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        spdlog::warn("Game controllers are not available: {}", SDL_GetError());
        return false;
    }
    opened = true;
    // Controllers already plugged in also arrive as "added" events; opening them here as well is
    // harmless (Add skips one already open) and makes them usable before the next event poll.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Add(i);
    return true;
}

void GameControllers::Add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (controllers.contains(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        spdlog::warn("Game controller {} cannot be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    controllers[id] = controller;
    // SDL may have no name for a device and then gives null.
    const char* name = SDL_GameControllerName(controller);
    spdlog::info("Game controller connected: {}", name ? name : "unnamed");
}

void GameControllers::Remove(SDL_JoystickID id, unsigned long long frame, std::vector<InputEvent>& out) {
    const auto found = controllers.find(id);
    if (found == controllers.end()) return;
    StickAxis(id, SDL_CONTROLLER_AXIS_LEFTX, 0, frame, out);  // let go of a held direction
    StickAxis(id, SDL_CONTROLLER_AXIS_LEFTY, 0, frame, out);
    SDL_GameControllerClose(found->second);
    controllers.erase(found);
    // Must follow the StickAxis calls above, which would create the entry again.
    sticks.erase(id);
    spdlog::info("Game controller disconnected");
    Key(InputEvent::Type::Key, "Pause", frame, out);
}

void GameControllers::StickAxis(SDL_JoystickID id, int axis, int value, unsigned long long frame,
                                std::vector<InputEvent>& out) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // The first event of a controller creates a centred stick here.
    Stick& stick = sticks[id];
    int& held = axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.x : stick.y;
    const int now = Direction(value, held);
    if (now == held) return;
    // SDL's y axis points down.
    const char* negative = axis == SDL_CONTROLLER_AXIS_LEFTX ? "Left" : "Up";
    const char* positive = axis == SDL_CONTROLLER_AXIS_LEFTX ? "Right" : "Down";
    // Going from one side straight to the other gives KeyUp for the old direction before Key for
    // the new one, so the stick does not hold both at once.
    if (held != 0) Key(InputEvent::Type::KeyUp, held < 0 ? negative : positive, frame, out);
    if (now != 0) Key(InputEvent::Type::Key, now < 0 ? negative : positive, frame, out);
    held = now;
}

bool GameControllers::Convert(const SDL_Event& event, unsigned long long frame, std::vector<InputEvent>& out) {
    switch (event.type) {
        // The field `which` holds a device index in the added event but an instance id in the
        // removed one.
        case SDL_CONTROLLERDEVICEADDED: Add(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Remove(event.cdevice.which, frame, out); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::string key = ButtonKey(event.cbutton.button);
            if (!key.empty())
                Key(event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::Key : InputEvent::Type::KeyUp, key,
                    frame, out);
            // Also true for a button without a key: it was still a controller event.
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            StickAxis(event.caxis.which, event.caxis.axis, event.caxis.value, frame, out);
            return true;
        default: return false;
    }
}

}  // namespace quillet
