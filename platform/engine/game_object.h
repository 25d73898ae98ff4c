#pragma once
// A node of the object tree: name, active flag, parent, owned children and components, and a
// RectTransform. The tree owns objects; everyone else keeps a Ref.
#include "platform/engine/component_cast.h"
#include "platform/engine/object.h"
#include "platform/engine/rect_transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quillet {

class Component;
class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    RectTransform& transform() { return rectTransform; }
    const RectTransform& transform() const { return rectTransform; }

    bool activeSelf() const { return isActive; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool value);

    GameObject* parent() const { return parentObject; }
    // Moves this object under `newParent` (null: a root of the current scene), last among its siblings.
    void SetParent(GameObject* newParent);
    std::size_t childCount() const { return children.size(); }
    GameObject* GetChild(std::size_t index) const { return children[index].get(); }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A child by name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    // Scene membership of a root object; kept by DontDestroyOnLoad across scene loads.
    int sceneId() const;
    bool dontDestroyOnLoad = false;

    // Rectangle a root object is laid out in (the canvas).
    Rect RootRect() const;

private:
    friend class World;
    friend class Component;
    GameObject(World& world, std::string name);

    void AttachComponent(Component* component);
    void RefreshHierarchyActive(bool parentActive);

    World* world;
    std::string objectName;
    RectTransform rectTransform{*this};
    GameObject* parentObject = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> componentList;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    int scene = 0;
};

}  // namespace quillet

#include "platform/engine/component.h"

namespace quillet {

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto* component = new T(std::forward<A>(args)...);
    component->typeId = detail::ComponentTypeId<T>();
    AttachComponent(component);
    return component;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : componentList)
        if (!c->IsMarkedDestroyed())
            if (auto* t = detail::CastComponent<T>(c.get(), c->typeId)) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !isActiveInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (auto* o = this; o; o = o->parentObject)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !isActiveInHierarchy) return;
    for (auto& c : componentList)
        if (!c->IsMarkedDestroyed())
            if (auto* t = detail::CastComponent<T>(c.get(), c->typeId)) out.push_back(t);
    for (auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace quillet
