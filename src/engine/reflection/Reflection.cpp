/*
 * Implements lookups by name or C++ type over reflected classes, and the reset of static fields.
 * Type descriptions come from the one global registry, while starting values of statics sit in a
 * separate process-wide table. Unknown names and types give null.
 */
#include "engine/reflection/Reflection.h"

#include "engine/reflection/TypeRegistry.h"

namespace engine {
namespace {

// Created on first use, so registration during static initialisation finds it ready.
std::map<const void*, std::function<void()>>& StaticRestorers() {
    static std::map<const void*, std::function<void()>> restorers;
    return restorers;
}

}  // namespace

const FieldInfo* TypeDesc::FindField(std::string_view n) const {
    if (!fields) return nullptr;
    for (const FieldInfo& f : *fields)
        if (f.name == n) return &f;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const FieldInfo& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (const MethodInfo& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

// Compares addresses, so both sides must be the registered TypeInfo objects and not copies. A type
// counts as its own base.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : byName_) out.push_back(info.get());
    return out;
}

// The first call for a variable wins. If a static starts at 0, is changed to 5 and is then
// described again, a reset still restores 0.
void TypeRegistry::RememberStatic(const void* variable, std::function<void()> restore) {
    StaticRestorers().try_emplace(variable, std::move(restore));
}

void TypeRegistry::ResetStatics() {
    for (auto& [variable, restore] : StaticRestorers()) restore();
}

}  // namespace engine
