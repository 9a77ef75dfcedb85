#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/reflection/Value.h"
#include "engine/time/Routine.h"

namespace engine {

class Asset;
class Component;
class GameObject;
class Resources;
struct FieldInfo;

/// What a reflected value is, for scene files, scripts and copies.
enum class Kind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    Enum,
    ObjectRef,
    ComponentRef,
    AssetRef,
    List,
    Record
};

using EnumTable = std::vector<std::pair<std::string, int>>;

/// Describes one C++ value type that fields, parameters and list elements have.
struct TypeDesc {
    Kind kind = Kind::Int;
    std::string name;
    void (*copy)(void* dst, const void* src) = nullptr;

    // Enum
    const EnumTable* enumValues = nullptr;
    int (*getEnum)(const void*) = nullptr;
    void (*setEnum)(void*, int) = nullptr;

    // ObjectRef
    GameObject* (*getObject)(const void*) = nullptr;
    void (*setObject)(void*, GameObject*) = nullptr;

    // ComponentRef: the target's C++ type and a test that a component is one
    Component* (*getComponent)(const void*) = nullptr;
    bool (*setComponent)(void*, Component*) = nullptr;
    std::type_index componentType = typeid(void);

    // AssetRef
    std::shared_ptr<Asset> (*getAsset)(const void*) = nullptr;
    bool (*setAsset)(void*, std::shared_ptr<Asset>) = nullptr;
    std::shared_ptr<Asset> (*loadAsset)(Resources&, const std::string& name) = nullptr;
    std::type_index assetType = typeid(void);

    // List
    const TypeDesc* element = nullptr;
    size_t (*size)(const void*) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
    void (*resize)(void*, size_t) = nullptr;

    // Record
    std::vector<FieldInfo>* fields = nullptr;
    /// A record that is really a list (a click list) names that list here, so
    /// a scene file may give it as a plain array.
    std::string listField;
    /// A record may check itself once its references are resolved (empty text: fine).
    std::string (*validate)(const void*) = nullptr;

    const FieldInfo* FindField(std::string_view n) const;
};

/// One reflected field: where it lives inside its owner (a component or record).
struct FieldInfo {
    std::string name;
    const TypeDesc* type = nullptr;
    std::function<void*(void* owner)> locate;
    bool isStatic = false;
};

/// One reflected operation of a component.
struct MethodInfo {
    std::string name;
    std::vector<const TypeDesc*> params;
    const TypeDesc* result = nullptr;  // null: returns nothing
    bool returnsRoutine = false;       // calling it starts the routine on the component
    std::function<Value(Component&, std::span<const Value>)> call;
    /// For a routine: makes it without starting it, so the caller keeps its handle.
    std::function<Routine(Component&, std::span<const Value>)> makeRoutine;
};

/// A reflected component class: its exact name, how to make one, its fields and operations.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;
    std::function<void*(Component*)> self;  // the component as its own class, for `locate`
    std::function<bool(const Component*)> isInstance;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Which per-frame hooks the class has of its own; the engine calls only those.
    bool hasFixedUpdate = true, hasUpdate = true, hasLateUpdate = true;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
    bool IsA(const TypeInfo& other) const;
};

/// A reflected value in place.
struct Slot {
    void* ptr = nullptr;
    const TypeDesc* type = nullptr;
    explicit operator bool() const { return ptr && type; }
};

}  // namespace engine
