#pragma once
// Polled input state for game code: keys and the primary pointer as seen by the current frame, the
// multi-touch switch, and the focus and background events scenes listen to.
//
// Input::Apply records each event for the frame about to run (the world's frame count + 1), so a key
// pressed before a frame's update reads as GetKeyDown during exactly that frame.
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/input/input_event.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class Input {
public:
    // True during the frame the key went down / up; GetKey while it is held. Key names are those of
    // InputEvent ("Left", "Escape", "A" ...), compared without regard to case. The back key of a
    // phone arrives as "Escape".
    static bool GetKeyDown(std::string_view key);
    // GetKeyDown that takes the press: once one reader has used it, GetKeyDown and UseKeyDown read
    // false for the rest of the frame, so one press does one thing (the back key puts a held piece
    // back or opens the pause, never both).
    static bool UseKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);
    static bool GetKeyUp(std::string_view key);

    // The primary pointer (mouse or first finger), button 0 only.
    static Vector2 mousePosition() { return state().pointerPosition; }
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Pointers held down at the moment.
    static int touchCount() { return static_cast<int>(state().heldPointers.size()); }

    // Off: only the first finger (pointer 0) counts; the others are dropped before anything sees them.
    static inline bool multiTouchEnabled = true;

    // The window gained (true) or lost (false) focus.
    static inline Event<bool> focusChanged;
    // The app went to the background (true) or came back (false).
    static inline Event<bool> wentToBackground;

    // Asked by a text field while it edits; the window turns the platform's text input on and off.
    static void SetTextInputActive(bool active) { state().textInput = active; }
    static bool textInputActive() { return state().textInput; }

    // Records one event (called by the input router). Focus and background events are raised here.
    static void Apply(const InputEvent& event);
    // Forgets every key and pointer (a test's fresh start, or a scene that must not see old presses).
    static void Reset();

private:
    struct KeyState {
        std::string name;
        unsigned long long downFrame = 0, upFrame = 0, usedFrame = 0;
        bool held = false;
    };
    struct State {
        std::vector<KeyState> keys;
        Vector2 pointerPosition;
        unsigned long long pointerDownFrame = 0, pointerUpFrame = 0;
        bool pointerHeld = false;
        std::vector<int> heldPointers;
        bool textInput = false;
    };
    static State& state();
    static KeyState* FindKey(std::string_view key);
    static unsigned long long FrameNow();
    static unsigned long long FrameAhead();
};

}  // namespace quillet
