/*
 * Holds the value of a one-line text box and its editing state. Typing, Backspace and the setters
 * all go through Assign, which cuts, stores, shows and then notifies. Editing starts in OnSelect
 * and finishes in EndEdit, whether by deselection, a key or disabling; the focused flag keeps the
 * start and end events paired.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

#include <cmath>

namespace quillet {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the other bytes counts
// characters.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CountCodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += !IsContinuation(c);
    return n;
}

// Keeps the first `limit` characters (never splitting one).
void CutToCodePoints(std::string& s, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // The lead byte of the first character too many marks the cut. With limit 2, "aéb" is cut
        // at byte 3, because é takes two bytes.
        if (count++ == limit) {
            s.resize(i);
            return;
        }
    }
}

// Removes the trailing continuation bytes and then the lead byte, so one whole character goes.
void PopCodePoint(std::string& s) {
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::SetText(std::string text) { Assign(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }

void InputField::Assign(std::string text, bool notify) {
    if (characterLimit > 0) CutToCodePoints(text, static_cast<std::size_t>(characterLimit));
    // Compared after the cut, so a longer text that cuts down to the current value raises no
    // event.
    const bool changed = text != value;
    value = std::move(text);
    Show();
    if (changed && notify) onValueChanged.Emit(value);
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        t->richText = false;
        t->text = value;
        // The caret shows for the first half of each cycle: at 0.85 blinks a second, about 0.59 s
        // of every 1.18 s. Resetting the clock to 0 therefore starts with it visible.
        t->showCaret = focused && std::fmod(blinkClock * caretBlinkRate, 1.0f) < 0.5f;
    }
    if (Text* p = placeholder.Get()) p->gameObject().SetActive(value.empty());
}

void InputField::Update() {
    if (!focused) return;
    blinkClock += Time::unscaledDeltaTime();
    Show();
}

void InputField::OnSelect() {
    if (!IsInteractable() || focused) return;
    focused = true;
    blinkClock = 0;
    Input::SetTextInputActive(true);
    Show();
    onStartEdit.Emit(value);
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::EndEdit() {
    if (!focused) return;
    // Cleared before the event is raised, so a handler that deselects or disables the field does
    // not end the edit twice.
    focused = false;
    Input::SetTextInputActive(false);
    Show();
    onEndEdit.Emit(value);
}

void InputField::OnTextInput(const std::string& text) {
    if (!focused || !IsInteractable()) return;
    std::string typed;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;  // one line: no control characters
    if (typed.empty()) return;
    if (characterLimit > 0) {
        const std::size_t have = CountCodePoints(value);
        const auto limit = static_cast<std::size_t>(characterLimit);
        // A value already over the limit, as after the limit was lowered, is left alone here;
        // passing it on would let Assign cut it.
        if (have >= limit) return;
        // Only the remaining room is filled: with a limit of 10 and 8 characters present, two of
        // the typed ones are kept.
        CutToCodePoints(typed, limit - have);
    }
    SetText(value + typed);
}

void InputField::OnKeyInput(const std::string& key) {
    if (!focused) return;
    if (key == "Backspace") {
        if (value.empty() || !IsInteractable()) return;
        std::string shorter = value;
        PopCodePoint(shorter);
        SetText(std::move(shorter));
    } else if (key == "Return" || key == "Escape") {
        // If this object is selected, clearing the selection runs OnDeselect, which ends the edit
        // and keeps the two states in step. Otherwise the edit is ended directly.
        if (EventSystem* events = EventSystem::current(); events && events->currentSelectedGameObject() == &gameObject())
            events->SetSelectedGameObject(nullptr);
        else
            EndEdit();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Ends a running edit, so the platform's text input does not stay on for a disabled field.
    EndEdit();
}

}  // namespace quillet
