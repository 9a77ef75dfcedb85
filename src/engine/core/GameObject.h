#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Engine;
class Scene;
struct TypeInfo;

/// A scene object: name, tag, layer, active flag, transform, children and
/// components in order.
class GameObject : public Object {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Sets the own active flag, with OnEnable/OnDisable (and first Awake) below.
    void SetActive(bool value);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// The descendant at a relative path ("Panel/Button"), or null.
    GameObject* Find(std::string_view path) const;
    /// Path from the root object, names joined by '/'.
    std::string path() const;
    Engine& engine() const { return *engine_; }
    /// The running scene holding this object; null for template prototypes.
    Scene* scene() const { return scene_; }
    bool destroyPending() const { return destroyPending_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// This object's or a descendant's component, in hierarchy order; inactive objects
    /// count unless `includeInactive` is false (then an inactive object finds nothing).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const;
    template <class T>
    T* GetComponentInParent() const;
    /// The first component that is (or derives from) the reflected type.
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    T* AddComponent();
    /// Adds a component made from its reflected type (scene files, scripts).
    Component* AddComponent(const TypeInfo& type);

    /// Calls the operation of that name on every component that has one.
    void SendMessage(std::string_view method);

    /// Adds a child to an object that is in no scene (building templates and copies).
    void AdoptDetached(std::unique_ptr<GameObject> child);

    /// Visits this object and all descendants in hierarchy order.
    void ForEachInHierarchy(const std::function<void(GameObject&)>& fn);

  private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Lifecycle;

    Component* AttachComponent(std::unique_ptr<Component> c, const TypeInfo* type);
    void UpdateActiveInHierarchy(bool parentActive);

    Engine* engine_;
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true only once part of a running scene
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

namespace detail {
// A final type is matched by its exact type, far cheaper than a dynamic_cast
// for each component of an object that holds many (looked up every frame).
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_final_v<T>)
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}
}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->ForEachInHierarchy([&](GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy_ && o.scene_) return;
        for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AttachComponent(std::make_unique<T>(), TypeRegistry::Global().Of<T>()));
}

}  // namespace engine
