/*
 * Passes a component's calls on to the object that owns it and to the engine reached through that
 * object. Time, log, store, routines and delayed calls therefore stay with the engine, and the
 * component passes itself along as the key to its own entries. Nearly every method follows owner_
 * without a check, so none of those may be called before the component has been attached to an
 * object.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Reflection.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}
Scene* Component::scene() const {
    return owner_->scene();
}
const std::string& Component::name() const {
    return owner_->name();
}

// The flag changes even on an inactive object or a prototype, but the hooks then wait: activation
// reads the flag later. It is set before the engine is told, because the engine tests it again
// before it calls OnEnable.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!owner_->scene() || !owner_->activeInHierarchy()) return;
    if (value)
        engine().OnComponentEnabled(*this);
    else
        engine().OnComponentDisabled(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::Invoke(std::string_view method, float delay) {
    engine().delayedCalls().Schedule(*this, method, engine().time().time() + delay, -1);
}

// A negative interval becomes 0, so that the scheduler never receives here the -1 that Invoke
// passes for a single call. An interval of -2 is scheduled as 0.
void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    engine().delayedCalls().Schedule(*this, method, engine().time().time() + delay,
                                     interval < 0 ? 0 : interval);
}

void Component::CancelInvoke(std::string_view method) {
    engine().delayedCalls().Cancel(*this, method);
}
void Component::CancelInvoke() {
    engine().delayedCalls().CancelAll(*this);
}
bool Component::IsInvoking(std::string_view method) const {
    return engine().delayedCalls().IsPending(*this, method);
}
bool Component::IsInvoking() const {
    return engine().delayedCalls().IsPending(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive object cannot start routines: its routines would never run.
    if (!owner_->activeInHierarchy() || destroyed_) {
        log().Error("routine not started: " + owner_->path() + " is inactive");
        return {};
    }
    return engine().routines().Start(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view method) {
    const MethodInfo* m = type_ ? type_->FindMethod(method) : nullptr;
    if (!m || !m->returnsRoutine) {
        log().Error("StartRoutine: no routine named '" + std::string(method) + "' on " +
                    (type_ ? type_->name : std::string("component")));
        return {};
    }
    // Starting through the other overload applies its check for an inactive or destroyed component
    // to routines started by name too.
    return StartRoutine(m->makeRoutine(*this, {}));
}

void Component::StopRoutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}
void Component::StopAllRoutines() {
    engine().routines().StopAll(*this);
}

GameObject* Component::Instantiate(const Template& tpl, Vector3 position, Quaternion rotation,
                                   Transform* parent) const {
    return engine().Instantiate(tpl, position, rotation, parent);
}

GameObject* Component::Instantiate(GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent) const {
    return engine().Instantiate(original, position, rotation, parent);
}

void Component::Destroy(GameObject* object, float delay) const {
    engine().Destroy(object, delay);
}
void Component::Destroy(Component* component, float delay) const {
    engine().Destroy(component, delay);
}

SettingsStore& Component::store() const {
    return engine().store();
}
Log& Component::log() const {
    return engine().log();
}
Time& Component::time() const {
    return engine().time();
}

}  // namespace engine
