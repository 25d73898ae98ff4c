#pragma once
// Base of the small popups (exit, nickname): opening fades the popup in and scales its box up, on
// unscaled time; closing destroys it. While one is open the session manager's isPopupOn is set.
#include "platform/engine/component.h"

namespace quillet {

class CanvasGroup;

class PopupBase : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    // The box that scales in.
    Ref<GameObject> popup;

    void Open();
    virtual void Close();
};

}  // namespace quillet
