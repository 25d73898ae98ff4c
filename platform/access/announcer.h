#pragma once
// What a screen reader says of the game: the game tells it what a sighted player sees change (a
// score settling, a game over, a popup opening, a game chosen). In the browser the words go to the
// page's live regions, which screen readers read out; the desktop has none and logs them at debug
// level. Tests record them through SetOutput.
#include <functional>
#include <string>
#include <string_view>

namespace quillet {

enum class Urgency {
    Polite,     // read once the reader is done with what it is saying
    Assertive,  // read at once, over what it is saying (a game over)
};

struct Announcement {
    std::string text;
    Urgency urgency = Urgency::Polite;
    bool operator==(const Announcement&) const = default;
};

namespace Announcer {

// An empty text is not said.
void Say(std::string_view text, Urgency urgency = Urgency::Polite);

// Sends what is said to `output` instead of the build's own (an empty function restores it).
void SetOutput(std::function<void(const Announcement&)> output);

}  // namespace Announcer
}  // namespace quillet
