#pragma once
// Base of every popup. One rule holds for all of them: a popup takes input from the moment it opens
// until the moment it starts closing. Closing switches its opacity group off for pointers at once,
// so nothing in a popup that is fading out can be pressed (a second answer to a question already
// answered). Popups that fade out and stay in their scene call StartOpening and StartClosing from
// their own Open and Close.
//
// Every popup is told to a screen reader once it has come in: its texts, then its buttons.
//
// The small popups (exit, nickname) use Open and Close as they are: opening fades the popup in and
// scales its box up, on unscaled time; closing destroys it. While one is open the session manager's
// isPopupOn is set.
#include "platform/engine/component.h"

namespace quillet {

class CanvasGroup;

class PopupBase : public Component {
public:
    // A screen reader hears a popup this long after it began to open: its texts and its buttons.
    static constexpr float AnnounceAfterSeconds = 0.2f;

    Ref<CanvasGroup> canvasGroup;
    // The box that scales in.
    Ref<GameObject> popup;

    virtual void Open();
    virtual void Close();

    // From the start of a Close until the next Open.
    bool isClosing() const { return closing; }

protected:
    // Takes input again (every Open starts with it).
    void StartOpening();
    // Takes no input any more (every Close starts with it).
    void StartClosing();

private:
    void TakeInput(bool value);
    void AnnounceOpened() const;

    bool closing = false;
};

}  // namespace quillet
