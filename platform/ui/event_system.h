#pragma once
// Turns pointer, key and text events into UI events: down, up, click, begin-drag, drag, end-drag,
// selection and text input. The app owns one; while it lives it is EventSystem::current().
//
// A click is a release over the same click handler that was under the down, also after a drag.
// Dragging begins once the pointer has moved dragThreshold reference units from where it went down.
// Switched off (enabled = false) it delivers nothing and forgets the pointers it was tracking.
#include "platform/engine/object.h"
#include "platform/input/input_event.h"
#include "platform/ui/pointer_handlers.h"

#include <string>
#include <vector>

namespace quillet {

class GameObject;

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The live event system (the most recently made one), or null.
    static EventSystem* current();

    bool enabled = true;
    float dragThreshold = 10;  // reference units

    // Down, Up and Move events (others are ignored).
    void ProcessPointer(const InputEvent& event);
    // To the selected object's text input handlers.
    void ProcessKey(const std::string& key);
    void ProcessText(const std::string& text);

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    // Deselects the current object (its deselect handlers run) and selects `object` (may be null).
    void SetSelectedGameObject(GameObject* object);

private:
    struct Pointer {
        int id = 0;
        Vector2 position, pressPosition;
        Ref<GameObject> downTarget, clickTarget, dragTarget, current;
        bool dragging = false;
        bool useDragThreshold = true;
    };
    Pointer* Find(int id);
    void Down(const InputEvent& event);
    void Move(Pointer& pointer, Vector2 position);
    void Up(Pointer& pointer, Vector2 position);
    PointerEventData MakeData(const Pointer& pointer, Vector2 delta) const;

    std::vector<Pointer> pointers;
    Ref<GameObject> selected;
    EventSystem* previous = nullptr;
};

}  // namespace quillet
