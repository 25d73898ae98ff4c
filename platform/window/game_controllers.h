#pragma once
// Game controllers through SDL's game-controller API, turned into the keys the game already reads:
// the d-pad and the left stick give "Left", "Right", "Up" and "Down", A gives "Return" (act: drop,
// confirm), B gives "Escape" (the back key) and Start gives "Pause". Controllers may come and go at
// any time; one that goes away gives "Pause" too, so a game it was playing stops and waits.
#include "platform/input/input_event.h"

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace quillet {

class GameControllers {
public:
    // Stick travel (of 32767) that presses a direction, and the travel below which it lets go again.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 8000;

    GameControllers() = default;
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Starts SDL's controller subsystem and opens the controllers already plugged in. It takes a
    // while (the devices are probed), so the app calls it once its first frame is on the screen.
    // False (logged) when the subsystem cannot start; the game then runs without controllers.
    bool Open();
    bool isOpen() const { return opened; }

    // Converts one SDL event; true when it was a controller event (nothing else to do with it).
    // Key events are stamped with `frame`.
    bool Convert(const SDL_Event& event, unsigned long long frame, std::vector<InputEvent>& out);

    int connectedCount() const { return static_cast<int>(controllers.size()); }

private:
    struct Stick {
        int x = 0, y = 0;  // -1, 0 or 1: the direction the stick holds down
    };
    void Add(int deviceIndex);
    void Remove(SDL_JoystickID id, unsigned long long frame, std::vector<InputEvent>& out);
    void StickAxis(SDL_JoystickID id, int axis, int value, unsigned long long frame, std::vector<InputEvent>& out);

    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    std::map<SDL_JoystickID, Stick> sticks;
    bool opened = false;
};

}  // namespace quillet
