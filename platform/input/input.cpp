/*
 * Turns input events into key and pointer queries that hold for one frame. Apply stamps a press or
 * release with the number of the coming frame, and the queries compare that stamp with the current
 * frame count, so an edge expires without being cleared. All state sits in one static instance,
 * where a stamp of 0 means no such event yet.
 */
#include "platform/input/input.h"

#include "platform/engine/world.h"

#include <algorithm>
#include <cctype>

namespace quillet {
namespace {

bool SameKey(std::string_view a, std::string_view b) {
    // The cast matters because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

Input::State& Input::state() {
    static State instance;
    return instance;
}

unsigned long long Input::FrameNow() { return World::HasCurrent() ? World::Current().time().frameCount : 0; }
// An event applied at frame 41 is stamped 42; the next AdvanceTime raises the count to 42, and the
// whole frame sees it until the count reaches 43.
unsigned long long Input::FrameAhead() { return FrameNow() + 1; }

Input::KeyState* Input::FindKey(std::string_view key) {
    for (auto& k : state().keys)
        if (SameKey(k.name, key)) return &k;
    return nullptr;
}

bool Input::GetKeyDown(std::string_view key) {
    auto* k = FindKey(key);
    return k && k->downFrame == FrameNow() && k->downFrame != 0 && k->usedFrame != k->downFrame;
}

// Claims the press: later GetKeyDown and UseKeyDown calls in this frame return false, while GetKey
// still reports the key.
bool Input::UseKeyDown(std::string_view key) {
    if (!GetKeyDown(key)) return false;
    FindKey(key)->usedFrame = FrameNow();
    return true;
}

bool Input::GetKey(std::string_view key) {
    auto* k = FindKey(key);
    // A key pressed and released between two frames is no longer held, yet the stamp still reports
    // it for one frame.
    return k && (k->held || (k->downFrame == FrameNow() && k->downFrame != 0));
}

bool Input::GetKeyUp(std::string_view key) {
    auto* k = FindKey(key);
    return k && k->upFrame == FrameNow() && k->upFrame != 0;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && state().pointerDownFrame == FrameNow() && state().pointerDownFrame != 0;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && (state().pointerHeld || GetMouseButtonDown(0));
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && state().pointerUpFrame == FrameNow() && state().pointerUpFrame != 0;
}

void Input::Apply(const InputEvent& event) {
    auto& s = state();
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::Key:
        case Type::KeyUp: {
            KeyState* k = FindKey(event.key);
            if (!k) {
                s.keys.push_back({event.key});
                k = &s.keys.back();
            }
            if (event.type == Type::Key) {
                // Repeated key events during a hold don't count as new presses.
                if (!k->held) k->downFrame = FrameAhead();
                k->held = true;
            } else {
                k->held = false;
                k->upFrame = FrameAhead();
            }
            break;
        }
        case Type::Down:
        case Type::Up:
        case Type::Move: {
            auto held = std::find(s.heldPointers.begin(), s.heldPointers.end(), event.pointerId);
            if (event.type == Type::Down && held == s.heldPointers.end()) s.heldPointers.push_back(event.pointerId);
            if (event.type == Type::Up && held != s.heldPointers.end()) s.heldPointers.erase(held);
            // Every pointer is tracked in `heldPointers`, once per id, but only pointer 0 drives
            // the position and the mouse queries.
            if (event.pointerId != 0) break;
            s.pointerPosition = {event.x, event.y};
            if (event.type == Type::Down) {
                s.pointerHeld = true;
                s.pointerDownFrame = FrameAhead();
            } else if (event.type == Type::Up) {
                s.pointerHeld = false;
                s.pointerUpFrame = FrameAhead();
            }
            break;
        }
        case Type::Focus: focusChanged.Emit(event.value); break;
        case Type::Background: wentToBackground.Emit(event.value); break;
        default: break;
    }
}

// Forgets held keys too, so the next key event for one still held down counts as a fresh press.
void Input::Reset() {
    auto& s = state();
    s.keys.clear();
    s.pointerPosition = {};
    s.pointerDownFrame = s.pointerUpFrame = 0;
    s.pointerHeld = false;
    s.heldPointers.clear();
    s.textInput = false;
}

}  // namespace quillet
