#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

/// The running scene: its root objects and the lookups components use. Lookups
/// see inactive objects too unless asked for active ones only.
class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex, std::string file);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Index in the build, or -1 for a scene file outside the builds.
    int buildIndex() const { return buildIndex_; }
    const std::string& file() const { return file_; }
    Engine& engine() const { return *engine_; }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// A new empty object, at the root or under `parent` (in the parent's scene); it joins
    /// the running scene at once.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    /// The object at a path from a root object ("HudCanvas/PausePanel").
    GameObject* Find(std::string_view path, bool activeOnly = false) const;
    GameObject* FindWithTag(std::string_view tag, bool activeOnly = false) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag, bool activeOnly = false) const;
    template <class T>
    T* FindObjectOfType(bool activeOnly = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool activeOnly = false) const;
    Component* FindComponent(const TypeInfo& type, size_t index = 0) const;

    /// Visits every object in hierarchy order (roots in order, depth first).
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::string file_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

template <class T>
T* Scene::FindObjectOfType(bool activeOnly) const {
    T* found = nullptr;
    // A plain loop would be faster but hierarchy order is the contract.
    ForEachObject([&](GameObject& o) {
        if (found || (activeOnly && !o.activeInHierarchy())) return;
        for (auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (activeOnly && !c->enabled()) continue;
                found = t;
                return;
            }
    });
    return found;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool activeOnly) const {
    std::vector<T*> out;
    ForEachObject([&](GameObject& o) {
        if (activeOnly && !o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get()))
                if (!activeOnly || c->enabled()) out.push_back(t);
    });
    return out;
}

}  // namespace engine
