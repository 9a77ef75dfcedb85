/*
 * Reads and writes component fields by name through the type registry, so the race needs no header
 * of the components concerned. OnObject and FirstInScene find a component, and the accessors then
 * pass it to FieldOf, which yields a typed slot or an empty one. Null components pass through, so
 * a lookup's result can go straight into an accessor.
 */
#include "game/race/ReflectedParts.h"

#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"

namespace game::ReflectedParts {
namespace {

// A static field has no owner and is located with null; otherwise self(c) supplies the object
// pointer that the field is located from.
engine::Slot FieldOf(engine::Component* c, std::string_view field) {
    if (!c || !c->typeInfo()) return {};
    const engine::FieldInfo* f = c->typeInfo()->FindField(field);
    if (!f) return {};
    return {f->locate(f->isStatic ? nullptr : c->typeInfo()->self(c)), f->type};
}

}  // namespace

engine::Component* OnObject(const engine::GameObject& o, std::string_view typeName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(typeName);
    return type ? o.GetComponent(*type) : nullptr;
}

engine::Component* FirstInScene(engine::Engine& e, std::string_view typeName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(typeName);
    return type ? e.scene().FindComponent(*type) : nullptr;
}

void SetFloat(engine::Component* c, std::string_view field, float value) {
    engine::Slot s = FieldOf(c, field);
    // The kind check guards the cast: a field of the same name but another type is left untouched
    // instead of being overwritten as a float.
    if (s && s.type->kind == engine::Kind::Float) *static_cast<float*>(s.ptr) = value;
}

void SetBool(engine::Component* c, std::string_view field, bool value) {
    engine::Slot s = FieldOf(c, field);
    if (s && s.type->kind == engine::Kind::Bool) *static_cast<bool*>(s.ptr) = value;
}

bool GetBool(engine::Component* c, std::string_view field) {
    engine::Slot s = FieldOf(c, field);
    return s && s.type->kind == engine::Kind::Bool && *static_cast<const bool*>(s.ptr);
}

float GetFloat(engine::Component* c, std::string_view field) {
    // A missing field and a stored 0 look the same here; FindFloat tells them apart.
    return FindFloat(c, field).value_or(0.0f);
}

std::optional<float> FindFloat(engine::Component* c, std::string_view field) {
    engine::Slot s = FieldOf(c, field);
    if (!s || s.type->kind != engine::Kind::Float) return std::nullopt;
    return *static_cast<const float*>(s.ptr);
}

engine::GameObject* GetObject(engine::Component* c, std::string_view field) {
    engine::Slot s = FieldOf(c, field);
    if (!s) return nullptr;
    if (s.type->kind == engine::Kind::ObjectRef) return s.type->getObject(s.ptr);
    // A component field may be present but unset, so its target is checked before its object is
    // taken.
    if (s.type->kind == engine::Kind::ComponentRef)
        if (engine::Component* target = s.type->getComponent(s.ptr)) return &target->gameObject();
    return nullptr;
}

}  // namespace game::ReflectedParts
