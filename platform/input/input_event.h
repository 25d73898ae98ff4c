#pragma once
// One input event of the frame loop: what the window produced, what a record file stores and what a
// replay feeds back. Pointer coordinates are canvas reference units (the 1080 x 1920 space), y up,
// origin at the lower-left corner of the canvas.
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

struct InputEvent {
    enum class Type {
        Down,        // pointer pressed at (x, y)
        Up,          // pointer released at (x, y)
        Move,        // pointer moved to (x, y)
        Key,         // key pressed: `key`
        KeyUp,       // key released: `key`
        Text,        // text typed: `text` (UTF-8)
        Focus,       // window focus: `value` true when gained
        Background,  // app left for the background (`value` true) or came back (false)
        Resize,      // output resized: x, y hold the new size in pixels
        Quit,        // the window was closed
    };

    // The frame the event belongs to: it is dispatched before that frame's update.
    unsigned long long frame = 0;
    Type type = Type::Move;
    float x = 0, y = 0;
    int pointerId = 0;  // 0: mouse or first finger
    std::string key;    // "Left", "Right", "Up", "Down", "Escape", "Return", "Backspace", "F11", "A" ...
    std::string text;
    bool value = false;

    bool IsPointer() const { return type == Type::Down || type == Type::Up || type == Type::Move; }
};

// "down", "up", "move", "key", "keyup", "text", "focus", "background", "resize", "quit".
std::string_view TypeName(InputEvent::Type type);
std::optional<InputEvent::Type> ParseTypeName(std::string_view name);

}  // namespace quillet
