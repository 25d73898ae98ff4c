/*
 * Keeps the object tree consistent: who owns whom, sibling order, and which objects are active
 * through all their ancestors. Activity changes and reparenting go through the World, while
 * RefreshHierarchyActive carries a changed state down the tree and tells the World about each
 * component it meets. Sibling order is simply the position in the parent's child list, or in the
 * World's root list for an object without a parent.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/world.h"

#include <algorithm>

namespace quillet {

GameObject::GameObject(World& world, std::string name) : world(&world), objectName(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, so a component's destructor still sees its object.
    children.clear();
    componentList.clear();
}

void GameObject::SetActive(bool value) {
    if (IsMarkedDestroyed()) return;
    world->SetObjectActive(this, value);
}

void GameObject::RefreshHierarchyActive(bool parentActive) {
    const bool now = parentActive && isActive && !IsMarkedDestroyed();
    // An unchanged result ends the walk here, leaving the whole subtree untouched. This relies on
    // the descendants already matching this object's state.
    if (now == isActiveInHierarchy) return;
    // Stored before the loops so that callbacks asking activeInHierarchy see the new state.
    isActiveInHierarchy = now;
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < componentList.size(); ++i) {
        Component* c = componentList[i].get();
        if (now)
            world->ActivateComponent(c);
        else {
            world->StopSequencesOf(c);
            world->DeactivateComponent(c);
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshHierarchyActive(now);
}

void GameObject::SetParent(GameObject* newParent) { world->Reparent(this, newParent); }

std::size_t GameObject::GetSiblingIndex() const {
    const auto& list = parentObject ? parentObject->children : world->roots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = parentObject ? parentObject->children : const_cast<std::vector<std::unique_ptr<GameObject>>&>(world->roots());
    const std::size_t from = GetSiblingIndex();
    // The list holds at least this object, so size - 1 cannot wrap.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    // Ownership is taken out first, so the erase destroys an empty slot and not the object. The
    // index is the final position: moving A to 2 in A, B, C leaves B, C, then appends A.
    auto owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<long>(from));
    list.insert(list.begin() + static_cast<long>(index), std::move(owned));
}

// The cast gives the largest size_t, which SetSiblingIndex clamps to the last position.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Matches one path segment per level and recurses on the rest. If several children share a name, a
// failed search under the first goes on to the next, so "a/b" finds b under a second a. Inactive
// children are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& child : children) {
        if (child->IsMarkedDestroyed() || child->name() != head) continue;
        if (slash == std::string_view::npos) return child.get();
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (auto* p = parentObject; p; p = p->parentObject)
        if (p == ancestor) return true;
    return false;
}

int GameObject::sceneId() const {
    const GameObject* root = this;
    while (root->parentObject) root = root->parentObject;
    // Only the root's scene value counts, so a child's own field is not consulted.
    return root->scene;
}

Rect GameObject::RootRect() const { return world->canvasRect; }

void GameObject::AttachComponent(Component* component) {
    // The owner must be set before the World hears of the component, since transform(), name() and
    // GetComponent() go through it. The list takes ownership of the raw pointer.
    component->owner = this;
    componentList.emplace_back(component);
    world->OnComponentAdded(component);
}

}  // namespace quillet
