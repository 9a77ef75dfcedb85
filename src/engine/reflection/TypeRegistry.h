#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflection/Reflection.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Every reflected component class by its exact name. The registry holds
/// class descriptions only (no state), so one serves the whole process.
class TypeRegistry {
  public:
    static TypeRegistry& Global();

    /// Registers T under `name` (idempotent), describing it with T::Describe.
    template <class T>
    TypeInfo& Add(const std::string& name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Of() const {
        return Find(std::type_index(typeid(T)));
    }
    std::vector<const TypeInfo*> All() const;

    /// Puts every static field that a TypeBuilder described (in any registry) back to the
    /// value it had when first described, the program's initial value: static state is
    /// process-wide, so a new run in the same process (a script file) starts from there.
    static void ResetStatics();
    /// How to put one static variable back; the first description of a variable wins,
    /// so a later one (a second registry, a base's copy) cannot move its starting value.
    static void RememberStatic(const void* variable, std::function<void()> restore);

  private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine

#include "engine/reflection/TypeBuilder.h"

namespace engine {

// True unless T plainly inherits the base's empty hook (an inaccessible one counts as its own).
#define WR_OWN_HOOK(T, Hook)                                                   \
    [] {                                                                       \
        if constexpr (requires { &T::Hook; })                                  \
            return !std::is_same_v<decltype(&T::Hook), void (Component::*)()>; \
        else                                                                   \
            return true;                                                       \
    }()

template <class T>
TypeInfo& TypeRegistry::Add(const std::string& name) {
    if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = typeid(T);
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::make_unique<T>(); };
    info->self = [](Component* c) -> void* { return static_cast<T*>(c); };
    info->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    info->hasFixedUpdate = WR_OWN_HOOK(T, FixedUpdate);
    info->hasUpdate = WR_OWN_HOOK(T, Update);
    info->hasLateUpdate = WR_OWN_HOOK(T, LateUpdate);
    TypeInfo* raw = info.get();
    byType_[typeid(T)] = raw;
    byName_[name] = std::move(info);
    TypeBuilder<T> builder(*raw, *this);
    T::Describe(builder);
    return *raw;
}
#undef WR_OWN_HOOK

}  // namespace engine
