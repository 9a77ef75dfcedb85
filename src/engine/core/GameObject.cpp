/*
 * Keeps the tree of objects with their components, and tells the engine when a change matters to
 * the running scene. Each object owns its children and components, while parent, scene and engine
 * are plain back pointers. With a null scene_ the object is detached: flags and components still
 * change, but no engine callback follows.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components in reverse order of adding.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (!scene_) return;
    // Under an inactive parent the effective state stays false either way, so storing the flag is
    // enough.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    if (value && parentActive)
        engine_->OnActivated(*this);
    else if (!value && parentActive)
        engine_->OnDeactivated(*this);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& ch : children_) ch->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Takes the first child matching each part and never backtracks: with two children named A, of
// which just the second holds B, "A/B" gives null. An empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part) {
                next = ch.get();
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (!c->destroyed_ && type.isInstance(c.get())) return c.get();
    return nullptr;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    return AttachComponent(type.create(), &type);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, const TypeInfo* type) {
    // Owner and type are set before the engine is told, so its callbacks can rely on both.
    c->owner_ = this;
    c->type_ = type;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (scene_) {
        engine_->BumpStructure();
        if (activeInHierarchy_) engine_->OnComponentAdded(*raw);
    }
    return raw;
}

void GameObject::SendMessage(std::string_view method) {
    // Copy: a called operation may add components.
    std::vector<Component*> targets;
    for (auto& c : components_) targets.push_back(c.get());
    for (Component* c : targets) {
        // Tested right before each call, since an earlier one may have destroyed this component.
        if (c->destroyed_ || !c->type_) continue;
        if (const MethodInfo* m = c->type_->FindMethod(method); m && m->params.empty())
            m->call(*c, {});
    }
}

void GameObject::AdoptDetached(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->transform().ParentChanged();
    children_.push_back(std::move(child));
}

void GameObject::ForEachInHierarchy(const std::function<void(GameObject&)>& fn) {
    fn(*this);
    // Indexing and rereading the size keep the walk valid when fn appends children, which are then
    // visited too.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(fn);
}

}  // namespace engine
