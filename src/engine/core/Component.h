#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Log;
class Scene;
class SettingsStore;
class Template;
class Time;
class Transform;
struct Collision;
struct TypeInfo;

/// Base of every behaviour attached to a scene object. All hooks are optional;
/// they run only while the component is enabled and its object is active.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    /// The scene the object lives in; null for a template's prototype.
    Scene* scene() const;
    const TypeInfo* typeInfo() const { return type_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // Delayed calls of this component's operations by name, in scaled time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float interval);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Routines.
    RoutineHandle StartRoutine(Routine routine);
    /// Starts the routine that the operation of that name returns.
    RoutineHandle StartRoutine(std::string_view method);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Conveniences that the game code uses all the time.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const;
    GameObject* Instantiate(const Template& tpl, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr) const;
    GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr) const;
    void Destroy(GameObject* object, float delay = 0) const;
    void Destroy(Component* component, float delay = 0) const;
    SettingsStore& store() const;
    Log& log() const;
    Time& time() const;

  private:
    friend class GameObject;
    friend class Engine;
    friend class Lifecycle;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;    // in the engine's list of pending Starts
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
