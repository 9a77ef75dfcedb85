#pragma once
#include <optional>
#include <string_view>

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine

/// The race's reach into components that other features build (the wheeled car and
/// motorbike controllers, the nitro controller, drift scoring, the time-trial extras),
/// by their registered names and fields. Each does nothing when the component or the
/// field is not there, so they take part as soon as they are built.
namespace game::ReflectedParts {

/// The component registered under `typeName` on the object, or null.
engine::Component* OnObject(const engine::GameObject& o, std::string_view typeName);
/// The first component registered under `typeName` in the scene, or null.
engine::Component* FirstInScene(engine::Engine& e, std::string_view typeName);
/// Writes a float field, if the component has one of that name and kind.
void SetFloat(engine::Component* c, std::string_view field, float value);
/// Writes a bool field, if the component has one of that name and kind.
void SetBool(engine::Component* c, std::string_view field, bool value);
/// Reads a bool field; false when there is none.
bool GetBool(engine::Component* c, std::string_view field);
/// Reads a float field; 0 when there is none.
float GetFloat(engine::Component* c, std::string_view field);
/// Reads a float field; nothing when there is none.
std::optional<float> FindFloat(engine::Component* c, std::string_view field);
/// Reads an object field (a component field gives that component's object); null when none.
engine::GameObject* GetObject(engine::Component* c, std::string_view field);

}  // namespace game::ReflectedParts
