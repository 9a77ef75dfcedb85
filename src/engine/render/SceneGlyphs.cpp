/*
 * Gathers the distinct visible characters held in a scene's text by walking each component's
 * reflected fields. AddText descends through lists and records and appends decoded strings to one
 * buffer, which SceneCharacters then sorts, dedupes and strips.
 */
#include "engine/render/SceneGlyphs.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Utf8.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Kinds other than these three add nothing. Static fields are skipped, since they have no place
// inside the instance that slot.ptr points to.
void AddText(const Slot& slot, std::u32string& out) {
    switch (slot.type->kind) {
        case Kind::String:
            out += DecodeUtf8(*static_cast<const std::string*>(slot.ptr));
            break;
        case Kind::List:
            for (size_t i = 0, n = slot.type->size(slot.ptr); i < n; ++i)
                AddText({slot.type->at(slot.ptr, i), slot.type->element}, out);
            break;
        case Kind::Record:
            for (const FieldInfo& f : *slot.type->fields)
                if (!f.isStatic) AddText({f.locate(slot.ptr), f.type}, out);
            break;
        default:
            break;
    }
}

}  // namespace

std::u32string SceneCharacters(const Scene& scene) {
    std::u32string all;
    scene.ForEachObject([&](GameObject& o) {
        for (const auto& c : o.components()) {
            const TypeInfo* type = c->typeInfo();
            if (!type) continue;
            void* self = type->self(c.get());
            for (const FieldInfo& f : type->fields)
                if (!f.isStatic) AddText({f.locate(self), f.type}, all);
        }
    });
    // unique drops only neighbouring repeats, so the sort must come first: "abba" becomes "aabb",
    // then "ab".
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    // Drops control characters, the plain space and the ideographic space U+3000.
    std::erase_if(all, [](char32_t c) { return c <= U' ' || c == 0x3000; });
    return all;
}

}  // namespace engine
