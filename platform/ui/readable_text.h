#pragma once
// What a screen reader reads of what the screen shows: plain words, without the markup of rich text.
#include <string>
#include <vector>

namespace quillet {

class GameObject;

// The texts shown under `root` (itself included) but not on its controls, in the order of the
// hierarchy, as sentences: a text that does not end a sentence itself gets a full stop.
std::string ReadableText(const GameObject& root);

// The labels (ControlLabel) of the controls under `root` that are pressed with a tap (buttons,
// toggles, switches), shown and interactable, in the order of the hierarchy.
std::vector<std::string> ControlLabels(const GameObject& root);

// A control's name: the texts shown on it, else its object's name in words ("NextGameButton" reads
// "Next game"), unless that only names its kind ("Switch"): then the text beside it ("VIBRATION").
std::string ControlLabel(const GameObject& control);

}  // namespace quillet
