/*
 * Creates objects in the running scene and looks them up. Path lookups start from the root list,
 * while tag and component lookups go through ForEachObject, so the first match in hierarchy order
 * is the one returned.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex, std::string file)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex), file_(std::move(file)) {}

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*engine_, std::move(name));
    // The plain pointer is taken before ownership moves away; the object must be attached before
    // it is activated.
    GameObject* raw = obj.get();
    engine_->Attach(std::move(obj), *this, parent);
    engine_->Activate(*raw);
    return raw;
}

GameObject* Scene::Find(std::string_view path, bool activeOnly) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    // "/Hud/Pause" gives first "Hud" and rest "Pause". Without a slash the whole path is the
    // root's name and rest stays empty.
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& r : roots_) {
        if (r->name() != first) continue;
        GameObject* o = rest.empty() ? r.get() : r->Find(rest);
        // A miss does not end the search, as another root may have the same name.
        if (o && (!activeOnly || o->activeInHierarchy())) return o;
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag, bool activeOnly) const {
    GameObject* found = nullptr;
    // The walk cannot be stopped early, so the test of found keeps the first match.
    ForEachObject([&](GameObject& o) {
        if (!found && o.CompareTag(tag) && (!activeOnly || o.activeInHierarchy())) found = &o;
    });
    return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag, bool activeOnly) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& o) {
        if (o.CompareTag(tag) && (!activeOnly || o.activeInHierarchy())) out.push_back(&o);
    });
    return out;
}

Component* Scene::FindComponent(const TypeInfo& type, size_t index) const {
    Component* found = nullptr;
    size_t seen = 0;
    ForEachObject([&](GameObject& o) {
        if (found) return;
        for (auto& c : o.components())
            if (type.isInstance(c.get()) && seen++ == index) {
                found = c.get();
                return;
            }
    });
    return found;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    // Indexing and rereading the size keep the loop valid if fn adds a root.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->ForEachInHierarchy(fn);
}

}  // namespace engine
