/*
 * Converts reflected values to text and back, choosing the conversion by the kind in the slot's
 * TypeDesc. FormatSlot recurses through FormatList and FormatRecord until it reaches plain values.
 * ParseIntoSlot goes the other way for single values: numbers are parsed into locals and written
 * through the slot's pointer once they are known to be good, while enums and references go through
 * the type's own setters. Object paths are looked up in the Engine and assets loaded with its
 * resources, so reading needs an Engine and formatting does not.
 */
#include "engine/reflection/ValueText.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Format.h"

namespace engine {
namespace {

std::string JoinFloats(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) {
        // Testing the text built so far puts a blank between numbers but none in front: 1, 2 gives
        // "1 2". SplitFloats relies on these blanks.
        if (!out.empty()) out += ' ';
        out += Format::ShortestFloat(v);
    }
    return out;
}

std::string ObjectPath(const GameObject* o) {
    return o ? o->path() : "null";
}

// Elements are formatted by FormatSlot with the element type, so lists of lists or of records
// nest. Strings inside go in unquoted: a list of "a, b" and "c" prints as [a, b, c], the same as
// three strings would.
std::string FormatList(const Slot& slot) {
    const size_t n = slot.type->size(slot.ptr);
    std::string out = "[";
    for (size_t i = 0; i < n; ++i) {
        if (i) out += ", ";
        out += FormatSlot({slot.type->at(slot.ptr, i), slot.type->element});
    }
    return out + "]";
}

// Writes the fields in table order as "name: value"; a type without a field table gives "{}".
std::string FormatRecord(const Slot& slot) {
    std::string out = "{";
    if (slot.type->fields)
        for (const FieldInfo& f : *slot.type->fields) {
            // The opening brace is already in `out`, so a size above 1 means a field has been
            // written and needs a comma after it.
            if (out.size() > 1) out += ", ";
            out += f.name + ": " + FormatSlot({f.locate(slot.ptr), f.type});
        }
    return out + "}";
}

// Blank-separated numbers; false on anything that is not a number.
bool SplitFloats(std::string_view text, std::vector<float>& out) {
    // Numbers are appended as they are read, so on false `out` may hold the words before the bad
    // one and must not be used.
    for (std::string_view word : Format::SplitBlank(text)) {
        auto v = Format::ParseFloat(word);
        if (!v) return false;
        out.push_back(*v);
    }
    return true;
}

// `out` must come in empty, because its whole size is compared with `count`. For a count of 3, "1
// 2" and "1 2 x" fail with the same message, which names `what` and quotes the text.
bool ParseFloats(std::string_view text, size_t count, std::vector<float>& out, std::string& error,
                 const char* what) {
    if (!SplitFloats(text, out) || out.size() != count) {
        error = "expected " + std::string(what) + " of " + std::to_string(count) +
                " numbers, got \"" + std::string(text) + "\"";
        return false;
    }
    return true;
}

// A leading '#' commits the text to the hex form, with no second try as numbers. Otherwise three
// or four numbers are taken as they are, without a range check.
bool ParseColor(std::string_view text, Color& out, std::string& error) {
    if (!text.empty() && text[0] == '#') {
        if (Color::FromHex(text, out)) return true;
        error = "expected a colour #RRGGBB or #RRGGBBAA, got \"" + std::string(text) + "\"";
        return false;
    }
    std::vector<float> v;
    if (!SplitFloats(text, v) || (v.size() != 3 && v.size() != 4)) {
        error = "expected a colour \"R G B A\" (or \"R G B\"), got \"" + std::string(text) + "\"";
        return false;
    }
    // Alpha defaults to opaque: "1 0 0" becomes {1, 0, 0, 1}.
    out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
    return true;
}

// Just these four spellings count, so "TRUE" and "1" are refused; after that check the first
// letter alone decides the value.
bool ParseBool(std::string_view text, bool& out) {
    if (text != "true" && text != "True" && text != "false" && text != "False") return false;
    out = text[0] == 't' || text[0] == 'T';
    return true;
}

// The word "null" is tested before the lookup, so it clears the reference and is never searched
// for as a path.
bool ParseObjectRef(const Slot& slot, std::string_view text, Engine& engine, std::string& error) {
    if (text == "null") {
        slot.type->setObject(slot.ptr, nullptr);
        return true;
    }
    GameObject* o = engine.FindObject(text);
    if (!o) {
        error = "no object at path \"" + std::string(text) + "\"";
        return false;
    }
    slot.type->setObject(slot.ptr, o);
    return true;
}

// The text is the path of the object that carries the component, not a component name. With two
// matching components on one object, the first in components() is taken, so the second cannot be
// reached by text.
bool ParseComponentRef(const Slot& slot, std::string_view text, Engine& engine,
                       std::string& error) {
    if (text == "null") {
        slot.type->setComponent(slot.ptr, nullptr);
        return true;
    }
    GameObject* o = engine.FindObject(text);
    if (!o) {
        error = "no object at path \"" + std::string(text) + "\"";
        return false;
    }
    // setComponent refuses components of another class, so the first it takes is the one.
    Component* before = slot.type->getComponent(slot.ptr);
    for (auto& c : o->components())
        if (slot.type->setComponent(slot.ptr, c.get())) return true;
    // Puts the earlier reference back after the refused attempts, so a failed parse leaves the
    // field as it was.
    slot.type->setComponent(slot.ptr, before);
    error = "object \"" + std::string(text) + "\" has no component of the field's type";
    return false;
}

bool ParseAssetRef(const Slot& slot, std::string_view text, Engine& engine, std::string& error) {
    if (text == "null") {
        slot.type->setAsset(slot.ptr, nullptr);
        return true;
    }
    // A type without a loader is treated like a load that found nothing, and both end in the
    // message below, as does an asset that setAsset refuses.
    std::shared_ptr<Asset> a = slot.type->loadAsset
                                   ? slot.type->loadAsset(engine.resources(), std::string(text))
                                   : nullptr;
    if (!a || !slot.type->setAsset(slot.ptr, a)) {
        error = "no asset \"" + std::string(text) + "\" of the field's kind";
        return false;
    }
    return true;
}

// Expects one of the four kinds built from several floats; the default branch sets no message, so
// other kinds must be handled by the caller.
bool ParseNumberKinds(const Slot& slot, std::string_view text, std::string& error) {
    std::vector<float> v;
    switch (slot.type->kind) {
        case Kind::Vector2:
            if (!ParseFloats(text, 2, v, error, "a vector")) return false;
            *static_cast<Vector2*>(slot.ptr) = {v[0], v[1]};
            return true;
        case Kind::Vector3:
            if (!ParseFloats(text, 3, v, error, "a vector")) return false;
            *static_cast<Vector3*>(slot.ptr) = {v[0], v[1], v[2]};
            return true;
        // Takes three Euler angles, not four components, to match what FormatSlot prints for a
        // quaternion.
        case Kind::Quaternion:
            if (!ParseFloats(text, 3, v, error, "Euler angles")) return false;
            *static_cast<Quaternion*>(slot.ptr) = Quaternion::Euler(v[0], v[1], v[2]);
            return true;
        case Kind::Color: {
            Color c;
            if (!ParseColor(text, c, error)) return false;
            *static_cast<Color*>(slot.ptr) = c;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

std::string AssetShortName(std::string_view assetName) {
    // The folder goes first, so that a dot in a folder name is not taken for the extension:
    // "v1.2/stone" gives "stone". Both kinds of slash are accepted.
    size_t slash = assetName.find_last_of("/\\");
    if (slash != std::string_view::npos) assetName.remove_prefix(slash + 1);
    size_t dot = assetName.find_last_of('.');
    // Cuts at the last dot only, so "a.b.png" gives "a.b". A dot in first place is kept, as ".png"
    // would otherwise become empty.
    if (dot != std::string_view::npos && dot > 0) assetName = assetName.substr(0, dot);
    return std::string(assetName);
}

// When two names share a number, the one listed first is printed.
std::string EnumText(const TypeDesc& type, int value) {
    if (type.enumValues)
        for (auto& [name, v] : *type.enumValues)
            if (v == value) return name;
    return std::to_string(value);
}

// The 64-bit parameter lets a number be checked before it is narrowed; an enum without names
// accepts whatever fits in 32 bits.
bool IsEnumValue(const TypeDesc& type, int64_t value) {
    if (!type.enumValues) return value >= INT32_MIN && value <= INT32_MAX;
    for (auto& [name, v] : *type.enumValues)
        if (v == value) return true;
    return false;
}

// Names are compared exactly, case included, and are tried before numbers. For the names Skybox =
// 0 and SolidColor = 1, "SolidColor" and "1" both give 1, while "2" gives nullopt.
std::optional<int> ParseEnumText(const TypeDesc& type, std::string_view text) {
    if (type.enumValues)
        for (auto& [name, v] : *type.enumValues)
            if (name == text) return v;
    // A number stands for a value only when the enum has it: a stray one would
    // reach code that switches over the names.
    auto v = Format::ParseInt(text);
    if (v && !IsEnumValue(type, *v)) return std::nullopt;
    return v;
}

// The kind decides which type the raw pointer is cast to, so a slot's type must describe the
// memory it points at.
std::string FormatSlot(const Slot& slot) {
    if (!slot) return "null";
    const void* p = slot.ptr;
    switch (slot.type->kind) {
        case Kind::Bool:
            return *static_cast<const bool*>(p) ? "true" : "false";
        case Kind::Int:
            return std::to_string(*static_cast<const int32_t*>(p));
        case Kind::Float:
            return Format::ShortestFloat(*static_cast<const float*>(p));
        case Kind::String:
            return *static_cast<const std::string*>(p);
        case Kind::Vector2: {
            auto v = *static_cast<const Vector2*>(p);
            return JoinFloats({v.x, v.y});
        }
        case Kind::Vector3: {
            auto v = *static_cast<const Vector3*>(p);
            return JoinFloats({v.x, v.y, v.z});
        }
        case Kind::Quaternion: {
            auto e = static_cast<const Quaternion*>(p)->eulerAngles();
            return JoinFloats({e.x, e.y, e.z});
        }
        case Kind::Color: {
            auto c = *static_cast<const Color*>(p);
            return JoinFloats({c.r, c.g, c.b, c.a});
        }
        case Kind::Enum:
            return EnumText(*slot.type, slot.type->getEnum(p));
        case Kind::ObjectRef:
            return ObjectPath(slot.type->getObject(p));
        // Prints the owning object's path without the component's class, so two components on one
        // object read the same.
        case Kind::ComponentRef: {
            Component* c = slot.type->getComponent(p);
            return c ? ObjectPath(&c->gameObject()) : "null";
        }
        case Kind::AssetRef: {
            auto a = slot.type->getAsset(p);
            return a ? AssetShortName(a->assetName()) : "null";
        }
        case Kind::List:
            return FormatList(slot);
        case Kind::Record:
            return FormatRecord(slot);
    }
    // Reached only by a kind value that has no case above.
    return "?";
}

// Each case reports its own error text. Strings are copied whole, with no trimming or unquoting,
// so the text "null" is stored as that word in a string field but clears a reference.
bool ParseIntoSlot(const Slot& slot, std::string_view text, Engine& engine, std::string& error) {
    if (!slot) {
        error = "no value to write";
        return false;
    }
    void* p = slot.ptr;
    switch (slot.type->kind) {
        case Kind::Bool: {
            bool b = false;
            if (!ParseBool(text, b)) {
                error = "expected true or false, got \"" + std::string(text) + "\"";
                return false;
            }
            *static_cast<bool*>(p) = b;
            return true;
        }
        case Kind::Int: {
            auto v = Format::ParseInt(text);
            if (!v) {
                error = "expected a whole number, got \"" + std::string(text) + "\"";
                return false;
            }
            *static_cast<int32_t*>(p) = *v;
            return true;
        }
        case Kind::Float: {
            auto v = Format::ParseFloat(text);
            if (!v) {
                error = "expected a number, got \"" + std::string(text) + "\"";
                return false;
            }
            *static_cast<float*>(p) = *v;
            return true;
        }
        case Kind::String:
            *static_cast<std::string*>(p) = std::string(text);
            return true;
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Quaternion:
        case Kind::Color:
            return ParseNumberKinds(slot, text, error);
        case Kind::Enum: {
            auto v = ParseEnumText(*slot.type, text);
            if (!v) {
                error = "\"" + std::string(text) + "\" is not a value of this enum";
                // Lists the accepted names to help the script's writer: "Fog" is not a value of
                // this enum (one of Skybox SolidColor).
                if (slot.type->enumValues) {
                    error += " (one of";
                    for (auto& [name, value] : *slot.type->enumValues) error += " " + name;
                    error += ")";
                }
                return false;
            }
            slot.type->setEnum(p, *v);
            return true;
        }
        case Kind::ObjectRef:
            return ParseObjectRef(slot, text, engine, error);
        case Kind::ComponentRef:
            return ParseComponentRef(slot, text, engine, error);
        case Kind::AssetRef:
            return ParseAssetRef(slot, text, engine, error);
        // Refused as a whole, since the text FormatSlot gives for these kinds has no unquoted-safe
        // form to split again.
        case Kind::List:
        case Kind::Record:
            error = "a list or record cannot be written as one value; write its elements";
            return false;
    }
    return false;
}

}  // namespace engine
