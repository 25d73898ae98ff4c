/*
 * Turns raw pointer, key and text input into calls on handler components. A press raycasts once
 * and remembers which objects take its down, click and drag; later moves go to the remembered drag
 * target, whatever lies under the pointer by then. The release raycasts again to decide on a
 * click. Keys and text go to the selected object. Handlers can feed input back in, so a pointer is
 * looked up again by id after a delivery.
 */
#include "platform/ui/event_system.h"

#include "platform/engine/world.h"
#include "platform/ui/ui_raycast.h"

#include <algorithm>

namespace quillet {
namespace {

// The newest system; each one remembers its predecessor and restores it when destroyed, so systems
// should be destroyed in reverse order of creation.
EventSystem* active = nullptr;

template <class Handler>
bool Implements(const GameObject& object) {
    for (auto& c : object.components())
        if (!c->IsMarkedDestroyed() && c->enabled() && c->template As<Handler>()) return true;
    return false;
}

// The object itself or its nearest ancestor with an enabled component implementing Handler.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
    // Climbing lets a press on a label reach the button that contains it.
    for (GameObject* o = from; o; o = o->parent())
        if (!o->IsMarkedDestroyed() && o->activeInHierarchy() && Implements<Handler>(*o)) return o;
    return nullptr;
}

// Calls `call` on every enabled component of `target` implementing Handler. Components are taken as
// Refs first: a handler may destroy its own object or others on it.
template <class Handler, class Call>
void Deliver(GameObject* target, const char* what, Call call) {
    if (!target || target->IsMarkedDestroyed()) return;
    static std::vector<Ref<Component>> batch;  // reused as a stack, so nested deliveries are safe
    // A nested delivery appends after this point and shrinks the batch back to its own start. The
    // loop uses indexes because such an append may move the storage.
    const std::size_t first = batch.size();
    for (auto& c : target->components())
        if (c->template As<Handler>()) batch.emplace_back(c.get());
    for (std::size_t i = first; i < batch.size(); ++i) {
        Component* c = batch[i].Get();
        // Checked just before the call, since an earlier handler in the batch may have destroyed
        // or disabled this component.
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* handler = c->template As<Handler>();
        World::Guard(c, what, [&] { call(*handler); });
    }
    batch.resize(first);
}

}  // namespace

EventSystem::EventSystem() : previous(active) { active = this; }

EventSystem::~EventSystem() {
    if (active == this) active = previous;
}

EventSystem* EventSystem::current() { return active; }

// The result points into the vector and is valid only until a pointer is added or removed, which
// is why callers keep the id.
EventSystem::Pointer* EventSystem::Find(int id) {
    for (auto& p : pointers)
        if (p.id == id) return &p;
    return nullptr;
}

PointerEventData EventSystem::MakeData(const Pointer& pointer, Vector2 delta) const {
    PointerEventData data;
    data.position = pointer.position;
    data.delta = delta;
    data.pressPosition = pointer.pressPosition;
    data.pointerId = pointer.id;
    // Falls back to the click target for an object that handles clicks but not downs.
    data.pointerPress = pointer.downTarget ? pointer.downTarget.Get() : pointer.clickTarget.Get();
    data.pointerCurrent = pointer.current.Get();
    data.dragging = pointer.dragging;
    data.useDragThreshold = pointer.useDragThreshold;
    return data;
}

void EventSystem::ProcessPointer(const InputEvent& event) {
    if (!enabled || !World::HasCurrent()) {
        // Presses under way are forgotten without an up or end-drag call; their later moves and
        // releases then find no pointer.
        pointers.clear();
        return;
    }
    const Vector2 position{event.x, event.y};
    Pointer* pointer = Find(event.pointerId);
    switch (event.type) {
        case InputEvent::Type::Down:
            if (pointer) Up(*pointer, pointer->position);  // a lost release: end the old press first
            Down(event);
            break;
        // A pointer is listed only between its down and its up, so movement without a press does
        // nothing.
        case InputEvent::Type::Move:
            if (pointer) Move(*pointer, position);
            break;
        case InputEvent::Type::Up:
            if (pointer) Up(*pointer, position);
            break;
        default: break;
    }
}

void EventSystem::Down(const InputEvent& event) {
    GameObject* hit = RaycastTopmost(World::Current(), {event.x, event.y});
    // Null when nothing hit can be selected, so pressing elsewhere clears the selection. The
    // selection changes before OnPointerDown is delivered.
    GameObject* toSelect = FindHandlerObject<ISelectHandler>(hit);
    if (toSelect != selected.Get()) SetSelectedGameObject(toSelect);

    pointers.push_back({});
    Pointer& p = pointers.back();
    p.id = event.pointerId;
    p.position = p.pressPosition = {event.x, event.y};
    p.current = hit;
    // The three targets are searched separately and may differ: in a scrolling list, a button can
    // take the click while the list takes the drag.
    p.downTarget = FindHandlerObject<IPointerDownHandler>(hit);
    p.clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
    p.dragTarget = FindHandlerObject<IDragHandler>(hit);
    // A handler may clear useDragThreshold in this data. The value is copied back to the pointer
    // afterwards, so the drag then starts with the first move.
    PointerEventData data = MakeData(p, {});
    Deliver<IPointerDownHandler>(p.downTarget.Get(), "OnPointerDown",
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Handlers may have pushed or dropped pointers: find ours again.
    if (Pointer* again = Find(event.pointerId)) again->useDragThreshold = data.useDragThreshold;
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
    const Vector2 delta = position - pointer.position;
    // Stored even without a drag target, because Up compares against it.
    pointer.position = position;
    const int id = pointer.id;
    if (!pointer.dragTarget) return;
    // Distance is measured from the press, so small steps add up: with a threshold of 10, straight
    // steps of 4 start the drag on the third move, at 12.
    if (!pointer.dragging &&
        (!pointer.useDragThreshold || Vector2::Distance(position, pointer.pressPosition) >= dragThreshold)) {
        pointer.dragging = true;
        PointerEventData data = MakeData(pointer, delta);
        Deliver<IBeginDragHandler>(pointer.dragTarget.Get(), "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // OnBeginDrag may have changed the list, leaving the reference stale. If the press is still
    // there, the same move also delivers OnDrag.
    Pointer* p = Find(id);
    if (!p || !p->dragging) return;
    PointerEventData data = MakeData(*p, delta);
    Deliver<IDragHandler>(p->dragTarget.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(Pointer& pointer, Vector2 position) {
    const int id = pointer.id;
    // The last stretch is delivered as a move first, so a drag reaches the release point, and may
    // even begin there.
    if (position != pointer.position) Move(pointer, position);
    Pointer* p = Find(id);
    if (!p) return;
    // Take the press out of the list before calling anyone, so a handler's own input cannot see it.
    Pointer released = *p;
    pointers.erase(pointers.begin() + (p - pointers.data()));

    GameObject* hit = RaycastTopmost(World::Current(), position);
    released.current = hit;
    // The data still carries the dragging flag, so a click handler can tell that a drag was under
    // way.
    PointerEventData data = MakeData(released, {});
    Deliver<IPointerUpHandler>(released.downTarget.Get(), "OnPointerUp",
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHere = FindHandlerObject<IPointerClickHandler>(hit);
    // A click needs the same click target at press and release. Dragging does not cancel it, and
    // OnEndDrag comes last.
    if (clickHere && released.clickTarget == clickHere)
        Deliver<IPointerClickHandler>(clickHere, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (released.dragging)
        Deliver<IEndDragHandler>(released.dragTarget.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::ProcessKey(const std::string& key) {
    if (!enabled) return;
    // With nothing selected the key is dropped.
    Deliver<ITextInputHandler>(selected.Get(), "OnKeyInput", [&](ITextInputHandler& h) { h.OnKeyInput(key); });
}

void EventSystem::ProcessText(const std::string& text) {
    if (!enabled) return;
    Deliver<ITextInputHandler>(selected.Get(), "OnTextInput", [&](ITextInputHandler& h) { h.OnTextInput(text); });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (object == selected.Get()) return;
    GameObject* old = selected.Get();
    // Changed before the callbacks, so they see the new selection. If OnDeselect selects something
    // else, the test below skips OnSelect for the object already replaced.
    selected = object;
    Deliver<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    if (selected.Get() == object)
        Deliver<ISelectHandler>(object, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
}

}  // namespace quillet
