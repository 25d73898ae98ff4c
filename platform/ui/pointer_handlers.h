#pragma once
// Interfaces a component implements to receive pointer events from the EventSystem. An event goes to
// the nearest object, from the one hit upwards through its ancestors, that has an enabled component
// implementing the handler; every such component on that object receives it.
#include "platform/engine/math.h"

#include <string>

namespace quillet {

class GameObject;

// Valid only during the call that receives it (the pointers are not kept across frames).
struct PointerEventData {
    Vector2 position;       // canvas reference units
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the pointer went down
    int pointerId = 0;
    GameObject* pointerPress = nullptr;    // the object that received the down (or would get the click)
    GameObject* pointerCurrent = nullptr;  // the object under the pointer now
    bool dragging = false;
    // A down handler may clear this so dragging begins on the first move (a slider does).
    bool useDragThreshold = true;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Selection: a pointer down selects the nearest object with a select handler (or nothing), and the
// previously selected object is told first.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Typed text and editing keys ("Backspace", "Return", "Escape") for the selected object.
struct ITextInputHandler {
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& text) = 0;
    virtual void OnKeyInput(const std::string& key) = 0;
};

}  // namespace quillet
