/*
 * Builds detached object trees from JSON and reports the first problem with its file and line.
 * BuildObject and BuildInstance recurse through the descriptions, and Assign writes each value
 * into a reflected field. References are only noted in refs_ and components in created_, because a
 * path may name an object that comes later; Finish then resolves, presets and validates. Both
 * lists hold raw addresses inside the built objects, so the trees must stay alive and their
 * components in place until Finish returns.
 */
#include "engine/scene/SceneReader.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/device/Files.h"
#include "engine/reflection/JsonLines.h"
#include "engine/reflection/JsonValues.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/ValueText.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {
using json = nlohmann::json;

// Words for the "got ..." half of Assign's messages. The last line needs no test, as parsed JSON
// has no other kind left.
std::string KindText(const json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a bool";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a text";
    if (v.is_array()) return "a list";
    return "an object";
}

// A key missing here is refused by ApplyCommon as unknown, so a new object key has to be added to
// this list as well as handled.
const std::vector<std::string> kObjectKeys = {"name",       "tag",      "layer",    "active",
                                              "position",   "rotation", "scale",    "rect",
                                              "components", "children", "template", "overrides"};
}  // namespace

// Keeps the first error, which lies nearest to the cause, and ignores later ones. It returns false
// so that callers can report and leave in one statement.
bool SceneReader::Fail(int line, const std::string& reason) {
    if (error_.empty()) error_ = file_.string() + ":" + std::to_string(line) + ": " + reason;
    return false;
}

bool SceneReader::Parse(json& out) {
    // Declared outside the block because the parser is given a view into this string, which must
    // outlive the call.
    std::optional<std::string> fileText;
    if (!text_) {
        fileText = Files::ReadText(file_);
        if (!fileText) return Fail(0, "cannot read the file");
    }
    std::string reason;
    int line = 0;
    auto doc = JsonLines::Parse(text_ ? *text_ : std::string_view(*fileText), reason, line);
    if (!doc) return Fail(line, "JSON syntax error: " + reason);
    out = std::move(*doc);
    return true;
}

// Applies a description to an object that already exists, either a new one or a fresh clone of a
// template. Keys that are absent change nothing, so an instance keeps the prototype's values, and
// listed components and children are added to those it has. Simple keys are handled in the loop;
// rect, components and children follow in that fixed order, wherever they stand in the JSON.
bool SceneReader::ApplyCommon(GameObject& obj, const json& desc, bool isInstance) {
    for (auto& [key, value] : desc.items()) {
        if (JsonLines::IsMeta(key)) continue;
        int line = JsonLines::KeyLine(desc, key);
        bool known = false;
        for (auto& k : kObjectKeys) known |= (k == key);
        if (!known) return Fail(line, "unknown object key '" + key + "'");
        if (key == "template" && !isInstance) return Fail(line, "'template' inside a template");
        if (key == "name") {
            if (!value.is_string()) return Fail(line, "'name' must be a text");
            obj.SetName(value.get<std::string>());
        } else if (key == "tag") {
            if (!value.is_string()) return Fail(line, "'tag' must be a text");
            obj.SetTag(value.get<std::string>());
        } else if (key == "layer") {
            // Starting at -1 lets one range check refuse a value of the wrong kind as well as a
            // number outside 0 to 31: both true and 32 end as "unknown layer".
            int layer = -1;
            if (value.is_number_integer())
                layer = value.get<int>();
            else if (value.is_string())
                layer = engine_.layers().NameToLayer(value.get<std::string>());
            if (layer < 0 || layer > 31) return Fail(line, "unknown layer " + value.dump());
            obj.SetLayer(layer);
        } else if (key == "active") {
            if (!value.is_boolean()) return Fail(line, "'active' must be true or false");
            obj.SetActive(value.get<bool>());
        } else if (key == "position" || key == "scale" || key == "rotation") {
            float f[3];
            if (!JsonValues::ReadFloats(value, 3, 3, f))
                return Fail(line, "'" + key + "' must be a list of 3 numbers");
            Vector3 v{f[0], f[1], f[2]};
            if (key == "position")
                obj.transform().SetLocalPosition(v);
            else if (key == "scale")
                obj.transform().SetLocalScale(v);
            else
                obj.transform().SetLocalRotation(Quaternion::Euler(v));
        }
    }
    if (auto it = desc.find("rect"); it != desc.end())
        if (!ApplyRect(obj, *it, JsonLines::KeyLine(desc, "rect"))) return false;
    if (auto it = desc.find("components"); it != desc.end())
        if (!BuildComponents(obj, *it)) return false;
    if (auto it = desc.find("children"); it != desc.end()) {
        if (!it->is_array())
            return Fail(JsonLines::KeyLine(desc, "children"), "'children' must be a list");
        for (const json& child : *it) {
            // A child goes through the full BuildObject, so it may have children of its own or be
            // a template instance.
            auto c = BuildObject(child);
            if (!c) return false;
            obj.AdoptDetached(std::move(c));
        }
    }
    return true;
}

// A plain object must have a name, while an instance may leave it out and keep the one cloned from
// its prototype.
std::unique_ptr<GameObject> SceneReader::BuildObject(const json& desc) {
    if (!desc.is_object()) {
        Fail(0, "an object description must be a JSON object");
        return nullptr;
    }
    if (desc.contains("template")) return BuildInstance(desc);
    if (!desc.contains("name") || !desc["name"].is_string()) {
        Fail(JsonLines::LineOf(desc), "object without a 'name'");
        return nullptr;
    }
    auto obj = std::make_unique<GameObject>(engine_, desc["name"].get<std::string>());
    if (!ApplyCommon(*obj, desc, false)) return nullptr;
    return obj;
}

// Clones the prototype, applies the object's own keys and then the overrides. The order matters:
// overrides are looked up in the finished tree, so they see renamed objects and can reach children
// that this description adds.
std::unique_ptr<GameObject> SceneReader::BuildInstance(const json& desc) {
    int line = JsonLines::KeyLine(desc, "template");
    if (!desc["template"].is_string()) {
        Fail(line, "'template' must be a text");
        return nullptr;
    }
    std::string name = desc["template"].get<std::string>();
    std::string why;
    // Loading may run a second reader on the template's file. Its references are resolved there,
    // and the cloner later points them at the copies. A failure puts that reader's own file and
    // line inside this message.
    auto tpl = std::dynamic_pointer_cast<Template>(
        engine_.resources().LoadAsset(typeid(Template), name, why));
    if (!tpl) {
        Fail(line, "template '" + name + "': " + why);
        return nullptr;
    }
    // The prototype is shared through the asset cache, so changes must go to a copy or they would
    // show up in other instances.
    auto obj = ObjectCloner::Clone(tpl->prototype(), engine_.log());
    int instLine = JsonLines::LineOf(desc);
    // Done before ApplyCommon, because BuildComponent lists the components it adds itself and they
    // would otherwise appear twice. Cloned components have no line in this file, so errors about
    // them point at the instance.
    obj->ForEachInHierarchy([&](GameObject& o) {
        for (auto& c : o.components()) created_.push_back({c.get(), instLine});
    });
    if (!ApplyCommon(*obj, desc, true)) return nullptr;
    if (auto it = desc.find("overrides"); it != desc.end())
        if (!ApplyOverrides(*obj, *it)) return nullptr;
    return obj;
}

// Sets single fields in a cloned tree. "Body/Wheel:Motor.limits.max" has its colon at 10 and its
// dot at 16, which gives the path "Body/Wheel", the component "Motor" and the field walk "limits",
// "max". The path starts below the root, whose own name is not part of it. The JSON library keeps
// keys sorted, so an override of "limits" is applied before one of "limits.max" and does not wipe
// it out.
bool SceneReader::ApplyOverrides(GameObject& root, const json& overrides) {
    if (!overrides.is_object())
        return Fail(JsonLines::LineOf(overrides), "'overrides' must be an object");
    for (auto& [key, value] : overrides.items()) {
        if (JsonLines::IsMeta(key)) continue;
        int line = JsonLines::KeyLine(overrides, key);
        size_t colon = key.find(':');
        // Searching from the colon allows dots in object names: in "Wheel.01:Motor.power" the
        // first dot is passed over.
        size_t dot = key.find('.', colon == std::string::npos ? 0 : colon);
        if (colon == std::string::npos || dot == std::string::npos)
            return Fail(line, "override '" + key + "' must read \"Path:Type.field\"");
        GameObject* target = root.Find(key.substr(0, colon));
        if (!target)
            return Fail(line, "override '" + key + "': no object at that path in the template");
        std::string typeName = key.substr(colon + 1, dot - colon - 1);
        const TypeInfo* type = TypeRegistry::Global().Find(typeName);
        if (!type) return Fail(line, "unknown component '" + typeName + "'");
        Component* comp = target->GetComponent(*type);
        if (!comp) return Fail(line, "override '" + key + "': the object has no " + typeName);
        // Walk "field.sub.sub" through records.
        std::string rest = key.substr(dot + 1);
        Slot slot;
        void* owner = type->self(comp);
        const FieldInfo* f = nullptr;
        size_t start = 0;
        // The slot is empty in the first round, so the first part is looked up in the component's
        // type and later parts in the record just reached. owner moves along with it, since a
        // field is located relative to the value that contains it.
        while (true) {
            size_t next = rest.find('.', start);
            std::string part =
                rest.substr(start, next == std::string::npos ? std::string::npos : next - start);
            f = slot ? slot.type->FindField(part) : type->FindField(part);
            if (!f) return Fail(line, "unknown field '" + part + "' in override '" + key + "'");
            slot = {f->locate(owner), f->type};
            if (next == std::string::npos) break;
            if (slot.type->kind != Kind::Record)
                return Fail(line, "'" + part + "' is not a record");
            owner = slot.ptr;
            start = next + 1;
        }
        // The target is passed as the holder, so a "./" reference in an override starts at the
        // overridden object and not at the instance's root.
        if (!Assign(slot, value, line, *target, key)) return false;
    }
    return true;
}

bool SceneReader::BuildComponents(GameObject& obj, const json& list) {
    if (!list.is_array()) return Fail(JsonLines::LineOf(list), "'components' must be a list");
    for (const json& c : list)
        if (!BuildComponent(obj, c)) return false;
    return true;
}

// Adds one component and fills the fields named in its description; the others keep the values the
// component was created with. Unknown fields are errors, so a misspelt key cannot pass unnoticed.
bool SceneReader::BuildComponent(GameObject& obj, const json& desc) {
    int line = JsonLines::LineOf(desc);
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string())
        return Fail(line, "a component needs a \"type\"");
    std::string typeName = desc["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type)
        return Fail(JsonLines::KeyLine(desc, "type"), "unknown component '" + typeName + "'");
    if (!type->create) return Fail(line, "component '" + typeName + "' cannot be created");
    Component* comp = obj.AddComponent(*type);
    created_.push_back({comp, line});
    void* self = type->self(comp);
    for (auto& [key, value] : desc.items()) {
        if (JsonLines::IsMeta(key) || key == "type") continue;
        int kline = JsonLines::KeyLine(desc, key);
        // Handled before the field lookup because it is a switch on the component itself and not
        // one of its type's fields.
        if (key == "enabled") {
            if (!value.is_boolean()) return Fail(kline, "'enabled' must be true or false");
            comp->SetEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* f = type->FindField(key);
        if (!f) return Fail(kline, "unknown field '" + key + "' of " + typeName);
        if (!Assign({f->locate(self), f->type}, value, kline, obj, typeName + "." + key))
            return false;
    }
    return true;
}

// Sets RectTransform fields from the short "rect" form. The type is found by name in the registry,
// so a program that has not registered it gets an error only for files that use "rect".
bool SceneReader::ApplyRect(GameObject& obj, const json& rect, int line) {
    const TypeInfo* type = TypeRegistry::Global().Find("RectTransform");
    if (!type) return Fail(line, "'rect' needs the RectTransform component type");
    if (!rect.is_object()) return Fail(line, "'rect' must be an object");
    // An instance may have cloned a RectTransform already. Reusing it means that the fields left
    // out of "rect" keep the template's values.
    Component* comp = obj.GetComponent(*type);
    if (!comp) comp = obj.AddComponent(*type);
    void* self = type->self(comp);
    for (auto& [key, value] : rect.items()) {
        if (JsonLines::IsMeta(key)) continue;
        int kline = JsonLines::KeyLine(rect, key);
        const FieldInfo* f = type->FindField(key);
        if (!f) return Fail(kline, "unknown field '" + key + "' of RectTransform");
        if (!Assign({f->locate(self), f->type}, value, kline, obj, "RectTransform." + key))
            return false;
    }
    return true;
}

// Writes one JSON value into the memory of a field, list element or record member, according to
// the kind of the slot. Lists and records call back into it for their parts. The holder matters
// only for references, where "." and "./" start from it, and what is the readable path used in
// messages, such as "Motor.gears[2].ratio".
bool SceneReader::Assign(const Slot& slot, const json& v, int line, GameObject& holder,
                         const std::string& what) {
    auto wrong = [&](const std::string& expected) {
        return Fail(line, what + ": expected " + expected + ", got " + KindText(v));
    };
    const TypeDesc& t = *slot.type;
    switch (t.kind) {
        case Kind::Bool:
            if (!v.is_boolean()) return wrong("true or false");
            *static_cast<bool*>(slot.ptr) = v.get<bool>();
            return true;
        case Kind::Int: {
            if (!v.is_number()) return wrong("a whole number");
            // Going through double accepts 3.0 as 3 and refuses 3.5. Double holds every 32-bit
            // integer exactly, and the range test has to come before the cast, which is undefined
            // for values that do not fit.
            double d = v.get<double>();
            if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
                return wrong("a whole number");
            *static_cast<int32_t*>(slot.ptr) = static_cast<int32_t>(d);
            return true;
        }
        case Kind::Float:
            if (!v.is_number()) return wrong("a number");
            *static_cast<float*>(slot.ptr) = v.get<float>();
            return true;
        case Kind::String:
            // Numbers and bools are taken as their text (click-list arguments: "arg": 3).
            if (v.is_number() || v.is_boolean()) {
                *static_cast<std::string*>(slot.ptr) = v.dump();
                return true;
            }
            if (!v.is_string()) return wrong("a text");
            *static_cast<std::string*>(slot.ptr) = v.get<std::string>();
            return true;
        case Kind::Vector2: {
            float f[2];
            if (!JsonValues::ReadFloats(v, 2, 2, f)) return wrong("a list of 2 numbers");
            *static_cast<Vector2*>(slot.ptr) = {f[0], f[1]};
            return true;
        }
        case Kind::Vector3: {
            float f[3];
            if (!JsonValues::ReadFloats(v, 3, 3, f)) return wrong("a list of 3 numbers");
            *static_cast<Vector3*>(slot.ptr) = {f[0], f[1], f[2]};
            return true;
        }
        case Kind::Quaternion: {
            // Sized for the longer form, as both reads share it. Four numbers are normalized, so a
            // rotation written with rounded digits still has unit length.
            float f[4];
            if (JsonValues::ReadFloats(v, 3, 3, f))
                *static_cast<Quaternion*>(slot.ptr) = Quaternion::Euler(f[0], f[1], f[2]);
            else if (JsonValues::ReadFloats(v, 4, 4, f))
                *static_cast<Quaternion*>(slot.ptr) =
                    Quaternion::Normalize({f[0], f[1], f[2], f[3]});
            else
                return wrong("Euler angles (3 numbers) or a quaternion (4 numbers)");
            return true;
        }
        case Kind::Color: {
            Color c;
            if (!JsonValues::ReadColor(v, c))
                return wrong(v.is_string() ? "a colour \"#RRGGBB[AA]\"" : "a colour [r, g, b, a]");
            *static_cast<Color*>(slot.ptr) = c;
            return true;
        }
        case Kind::Enum: {
            // Builds the hint only when an error needs it. With the values A and B it grows from "
            // (one of A" to " (one of A, B)", and without any names it stays empty.
            auto names = [&] {
                std::string out;
                if (t.enumValues)
                    for (auto& [n, val] : *t.enumValues)
                        out += (out.empty() ? " (one of " : ", ") + n;
                return out.empty() ? out : out + ")";
            };
            // Only JSON integers count here: unlike for an Int field, 2.0 is refused.
            if (v.is_number_integer()) {
                const int64_t n = v.get<int64_t>();
                // Checked as 64 bits, before the narrowing cast could turn a huge number into a
                // valid value.
                if (!IsEnumValue(t, n))
                    return Fail(line, what + ": " + std::to_string(n) +
                                          " is not a value of this enum" + names());
                t.setEnum(slot.ptr, static_cast<int>(n));
                return true;
            }
            if (v.is_string() && t.enumValues) {
                for (auto& [n, val] : *t.enumValues)
                    if (n == v.get<std::string>()) {
                        t.setEnum(slot.ptr, val);
                        return true;
                    }
                return Fail(line,
                            what + ": unknown value '" + v.get<std::string>() + "'" + names());
            }
            return wrong("an enum name or number");
        }
        case Kind::ObjectRef:
        case Kind::ComponentRef:
            // Null needs no lookup and is stored at once, which also clears a reference cloned
            // from a template.
            if (v.is_null()) {
                if (t.kind == Kind::ObjectRef)
                    t.setObject(slot.ptr, nullptr);
                else
                    t.setComponent(slot.ptr, nullptr);
                return true;
            }
            if (!v.is_string()) return wrong("a path or null");
            // The target may not be built yet, so the path waits for Finish. The line is kept
            // because the JSON is no longer at hand there.
            refs_.push_back({slot, v.get<std::string>(), &holder, line});
            return true;
        case Kind::AssetRef: {
            if (v.is_null()) {
                t.setAsset(slot.ptr, nullptr);
                return true;
            }
            if (!v.is_string()) return wrong("an asset name or null");
            std::string why;
            // Unlike object references, assets do not depend on the tree and can be loaded at
            // once. A missing asset therefore fails the whole file.
            auto asset = engine_.resources().LoadAsset(t.assetType, v.get<std::string>(), why);
            if (!asset) return Fail(line, what + ": " + why);
            if (!t.setAsset(slot.ptr, asset))
                return Fail(line,
                            what + ": asset '" + v.get<std::string>() + "' is of another kind");
            return true;
        }
        case Kind::List: {
            if (!v.is_array()) return wrong("a list");
            // Sized once, before any element is assigned: a reference inside an element leaves its
            // address in refs_, and growing the list later could move it.
            t.resize(slot.ptr, v.size());
            for (size_t i = 0; i < v.size(); ++i)
                if (!Assign({t.at(slot.ptr, i), t.element}, v[i], line, holder,
                            what + "[" + std::to_string(i) + "]"))
                    return false;
            return true;
        }
        case Kind::Record:
            return AssignRecord(slot, v, line, holder, what);
    }
    // Each case above returns, so only a kind without a case gets here.
    return wrong("a value");
}

// Fills a record from an object, leaving the members that are not named as they are. A type that
// names a list field also accepts a bare list, which is stored in that field as if it had been
// written out in an object.
bool SceneReader::AssignRecord(const Slot& slot, const json& v, int line, GameObject& holder,
                               const std::string& what) {
    const TypeDesc& t = *slot.type;
    if (v.is_array() && !t.listField.empty()) {
        const FieldInfo* f = t.FindField(t.listField);
        return f && Assign({f->locate(slot.ptr), f->type}, v, line, holder, what);
    }
    if (!v.is_object()) return Fail(line, what + ": expected an object, got " + KindText(v));
    for (auto& [key, value] : v.items()) {
        if (JsonLines::IsMeta(key)) continue;
        int kline = JsonLines::KeyLine(v, key);
        const FieldInfo* f = t.FindField(key);
        if (!f) return Fail(kline, "unknown field '" + key + "' in " + what);
        if (!Assign({f->locate(slot.ptr), f->type}, value, kline, holder, what + "." + key))
            return false;
    }
    return true;
}

// Understands three forms: "." is the holder, "./Arm/Hand" starts below the holder, and "Car/Body"
// starts at a root named "Car". Roots may share a name, so when one lacks the rest of the path the
// next is tried. Null means that nothing matched.
GameObject* SceneReader::ResolvePath(const std::string& path, GameObject* holder,
                                     const std::vector<GameObject*>& roots) const {
    if (path == ".") return holder;
    if (path.rfind("./", 0) == 0) return holder->Find(path.substr(2));
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r;
        if (GameObject* o = r->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

// Completes the trees once all of them are built, and stops at the first failure. The order is
// needed: references come first, as they require the full set of roots, and validation comes last,
// so that it judges the values after presets have changed them.
bool SceneReader::Finish(const std::vector<GameObject*>& roots, bool applyPresets) {
    for (PendingRef& r : refs_) {
        GameObject* target = ResolvePath(r.path, r.holder, roots);
        if (!target) return Fail(r.line, "dangling reference: no object at '" + r.path + "'");
        if (r.slot.type->kind == Kind::ObjectRef) {
            r.slot.type->setObject(r.slot.ptr, target);
            continue;
        }
        bool found = false;
        // The path names only an object, so the field takes the first component that its type
        // accepts; setComponent returning false means a mismatch, and the search goes on.
        for (auto& c : target->components())
            if (r.slot.type->setComponent(r.slot.ptr, c.get())) {
                found = true;
                break;
            }
        if (!found)
            return Fail(r.line, "dangling reference: '" + r.path +
                                    "' has no component of the field's type");
    }
    if (applyPresets && !ApplyPresets()) return false;
    // Covers cloned components too, because an override or a preset may have made a template's
    // values invalid.
    for (Created& c : created_) {
        const TypeInfo& type = *c.component->typeInfo();
        void* self = type.self(c.component);
        for (const FieldInfo& f : type.fields)
            if (!f.isStatic &&
                !Validate({f.locate(self), f.type}, c.line, type.name + "." + f.name))
                return false;
    }
    return true;
}

// Runs the checks that record types bring along, the outer record before its members. The line is
// the component's or the instance's, so the path in what has to lead to the bad value.
bool SceneReader::Validate(const Slot& slot, int line, const std::string& what) {
    const TypeDesc& t = *slot.type;
    if (t.kind == Kind::Record) {
        if (t.validate) {
            // An empty text means that the record has no problem.
            std::string problem = t.validate(slot.ptr);
            if (!problem.empty()) return Fail(line, what + ": " + problem);
        }
        for (const FieldInfo& f : *t.fields)
            if (!f.isStatic && !Validate({f.locate(slot.ptr), f.type}, line, what + "." + f.name))
                return false;
    } else if (t.kind == Kind::List &&
               (t.element->kind == Kind::Record || t.element->kind == Kind::List)) {
        size_t n = t.size(slot.ptr);
        for (size_t i = 0; i < n; ++i)
            if (!Validate({t.at(slot.ptr, i), t.element}, line,
                          what + "[" + std::to_string(i) + "]"))
                return false;
    }
    return true;
}

// Offers each preset to each listed component. Presets form the outer loop, so when two set the
// same field the later one wins. An error is reported at the component's line, although its cause
// lies in the preset.
bool SceneReader::ApplyPresets() {
    for (const FieldPreset& p : engine_.presets())
        for (Created& c : created_) {
            std::string why;
            if (!ApplyPreset(engine_, *c.component, p, why)) return Fail(c.line, why);
        }
    return true;
}

bool SceneReader::ApplyPreset(Engine& engine, Component& comp, const FieldPreset& p,
                              std::string& error) {
    const TypeInfo& type = *comp.typeInfo();
    // Another type is no error, since the caller offers components of all kinds. The names must be
    // equal, so a preset for a base type does not reach derived ones.
    if (type.name != p.type) return true;
    const FieldInfo* f = type.FindField(p.fieldPath);
    if (!f) {
        error = "preset: " + p.type + " has no field '" + p.fieldPath + "'";
        return false;
    }
    // The new scene is not the active one yet, so a path could not be looked up.
    if (f->type->kind == Kind::ObjectRef || f->type->kind == Kind::ComponentRef) {
        error = "preset: " + p.type + "." + p.fieldPath +
                " is a reference; references cannot be preset";
        return false;
    }
    // Read exactly as the script's `set` reads a value.
    std::string why;
    if (!ParseIntoSlot({f->locate(type.self(&comp)), f->type}, p.value, engine, why)) {
        error = "preset " + p.type + "." + p.fieldPath + ": " + why;
        return false;
    }
    return true;
}

}  // namespace engine
