/*
 * Copies a tree in two passes that share one CloneMap. CopyTree first builds the objects and
 * components and notes which copy stands for which source; Clone then copies the field values and
 * has Remap redirect the references in them. The passes cannot be merged, because a field may
 * refer to an object further down the tree whose copy does not exist yet.
 */
#include "engine/scene/ObjectCloner.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/device/Log.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {
namespace {
// The two maps find the copy of a given source for Remap, while the pairs keep the components in
// creation order for the second pass.
struct CloneMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    std::vector<std::pair<Component*, Component*>> pairs;  // source, copy
};

std::unique_ptr<GameObject> CopyTree(GameObject& src, CloneMap& map, Log& log) {
    auto dst = std::make_unique<GameObject>(src.engine(), src.name());
    dst->SetTag(src.tag());
    dst->SetLayer(src.layer());
    dst->SetActive(src.activeSelf());
    dst->transform().SetLocalPosition(src.transform().localPosition());
    dst->transform().SetLocalRotation(src.transform().localRotation());
    dst->transform().SetLocalScale(src.transform().localScale());
    map.objects[&src] = dst.get();
    for (auto& c : src.components()) {
        const TypeInfo* type = c->typeInfo();
        // Without a factory no copy can be made, so the component is reported and left out while
        // the rest of the tree is still copied.
        if (!type || !type->create) {
            log.Error("cannot copy a component without a registered type on " + src.path());
            continue;
        }
        Component* copy = dst->AddComponent(*type);
        copy->SetEnabled(c->enabled());
        map.components[c.get()] = copy;
        map.pairs.push_back({c.get(), copy});
    }
    for (auto& ch : src.children()) {
        // Detached trees have no scene: link by hand, no lifecycle runs.
        dst->AdoptDetached(CopyTree(*ch, map, log));
    }
    return dst;
}

// Works on the copied value, whose references still name source objects. A target that is not in
// the maps, such as an object outside the tree, stays as it is.
void Remap(const Slot& slot, const CloneMap& map) {
    ObjectCloner::VisitRefs(slot, [&](const Slot& ref) {
        if (ref.type->kind == Kind::ObjectRef) {
            auto it = map.objects.find(ref.type->getObject(ref.ptr));
            if (it != map.objects.end()) ref.type->setObject(ref.ptr, it->second);
        } else {
            auto it = map.components.find(ref.type->getComponent(ref.ptr));
            if (it != map.components.end()) ref.type->setComponent(ref.ptr, it->second);
        }
    });
}
}  // namespace

void ObjectCloner::VisitRefs(const Slot& slot, const std::function<void(const Slot&)>& fn) {
    switch (slot.type->kind) {
        case Kind::ObjectRef:
        case Kind::ComponentRef:
            fn(slot);
            break;
        // Recursion reaches nested values: in a list of records, each record is entered and its
        // fields are visited in turn.
        case Kind::List: {
            size_t n = slot.type->size(slot.ptr);
            for (size_t i = 0; i < n; ++i)
                VisitRefs({slot.type->at(slot.ptr, i), slot.type->element}, fn);
            break;
        }
        case Kind::Record:
            for (const FieldInfo& f : *slot.type->fields)
                if (!f.isStatic) VisitRefs({f.locate(slot.ptr), f.type}, fn);
            break;
        default:
            break;
    }
}

std::unique_ptr<GameObject> ObjectCloner::Clone(GameObject& source, Log& log) {
    CloneMap map;
    auto root = CopyTree(source, map, log);
    for (auto& [src, dst] : map.pairs) {
        const TypeInfo& type = *dst->typeInfo();
        void* from = type.self(src);
        void* to = type.self(dst);
        for (const FieldInfo& f : type.fields) {
            if (f.isStatic) continue;
            void* d = f.locate(to);
            // The copy must come first, because it would overwrite a reference already redirected.
            f.type->copy(d, f.locate(from));
            Remap({d, f.type}, map);
        }
    }
    return root;
}

}  // namespace engine
