#pragma once
// A one-line text box. A pointer down on it starts editing (the platform's text input goes on and a
// caret blinks after the text); Return, Escape or a press elsewhere ends it. Typed text is added up to
// characterLimit characters (0: no limit) and is always shown as written, never as markup.
#include "platform/engine/event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <string>

namespace quillet {

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler, public ITextInputHandler {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;  // shown while the text is empty
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  // blinks a second

    Event<const std::string&> onStartEdit;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    // Cut to characterLimit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& text) override;
    void OnKeyInput(const std::string& key) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Assign(std::string text, bool notify);
    void Show();
    void EndEdit();
    std::string value;
    bool focused = false;
    float blinkClock = 0;
};

}  // namespace quillet
