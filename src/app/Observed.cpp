/*
 * Turns what a script finds, be it a reflected slot, a resolved target or an engine value, into an
 * Observed: a text and, where there is one, a number or a list of parts. The Of overloads choose
 * by kind or type and end in the same small makers, so a vector in a field and one held in a Value
 * give the same parts and text. Absent things become Null, whose flag tells them apart from a
 * string that reads "null".
 */
#include "app/Observed.h"

#include "app/Target.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Format.h"
#include "engine/reflection/ValueText.h"

namespace app {
namespace {

using engine::Kind;

Observed Parts(std::vector<double> parts, std::string text) {
    Observed o;
    o.parts = std::move(parts);
    o.text = std::move(text);
    return o;
}

std::string FloatsText(const std::vector<double>& parts) {
    std::string out;
    for (double v : parts) {
        if (!out.empty()) out += ' ';
        // The parts came from floats, so the cast back is exact. Formatting the double instead
        // would start from 0.10000000149 where the field holds 0.1f.
        out += engine::Format::ShortestFloat(static_cast<float>(v));
    }
    return out;
}

Observed Floats(std::vector<double> parts) {
    // Made in a statement of its own because the next line moves `parts` away; within one argument
    // list the order would not be fixed.
    std::string text = FloatsText(parts);
    return Parts(std::move(parts), std::move(text));
}

// An object is observed as its path; nothing else of its identity is kept.
Observed ObjectText(const engine::GameObject* o) {
    return o ? Observed::Text(o->path()) : Observed::Null();
}

}  // namespace

Observed Observed::Null() {
    Observed o;
    o.null = true;
    o.text = "null";
    return o;
}

Observed Observed::Text(std::string text) {
    Observed o;
    o.text = std::move(text);
    return o;
}

Observed Observed::Bool(bool value) {
    return Text(value ? "true" : "false");
}

Observed Observed::Integer(long long value) {
    Observed o;
    o.text = std::to_string(value);
    // A double holds any 32-bit integer exactly; past 2^53 the number may be rounded while the
    // text keeps all digits.
    o.number = static_cast<double>(value);
    o.integral = true;
    return o;
}

Observed Observed::Real(float value) {
    Observed o;
    o.text = engine::Format::ShortestFloat(value);
    o.number = value;
    return o;
}

Observed Observed::Of(const engine::Slot& slot) {
    if (!slot) return Null();
    const void* p = slot.ptr;
    // The slot points at raw memory and the kind alone says how to read it, so each cast must
    // match how that kind is stored, such as int32_t for Int.
    switch (slot.type->kind) {
        case Kind::Bool:
            return Bool(*static_cast<const bool*>(p));
        case Kind::Int:
            return Integer(*static_cast<const int32_t*>(p));
        case Kind::Float:
            return Real(*static_cast<const float*>(p));
        case Kind::Vector2: {
            auto v = *static_cast<const engine::Vector2*>(p);
            return Floats({v.x, v.y});
        }
        case Kind::Vector3: {
            auto v = *static_cast<const engine::Vector3*>(p);
            return Floats({v.x, v.y, v.z});
        }
        // Rotations are seen as three Euler angles, not four components. The overload for values
        // does the same, and the two must stay alike.
        case Kind::Quaternion: {
            auto e = static_cast<const engine::Quaternion*>(p)->eulerAngles();
            return Floats({e.x, e.y, e.z});
        }
        case Kind::Color: {
            auto c = *static_cast<const engine::Color*>(p);
            return Floats({c.r, c.g, c.b, c.a});
        }
        // Carries both the text of the enum value and its number, marked as integral.
        case Kind::Enum: {
            int v = slot.type->getEnum(p);
            Observed o = Text(engine::EnumText(*slot.type, v));
            o.number = v;
            o.integral = true;
            return o;
        }
        case Kind::ObjectRef:
            return ObjectText(slot.type->getObject(p));
        // Gives the path of the owning object, so two components on one object look the same.
        case Kind::ComponentRef: {
            engine::Component* c = slot.type->getComponent(p);
            return c ? Text(c->gameObject().path()) : Null();
        }
        case Kind::AssetRef:
            // An empty reference is caught before formatting, so that it carries the null flag and
            // is not mere text.
            if (!slot.type->getAsset(p)) return Null();
            return Text(engine::FormatSlot(slot));
        default:
            return Text(engine::FormatSlot(slot));
    }
}

Observed Observed::Of(const Target& target) {
    if (target.isNull()) return Null();
    if (target.form == Target::Form::Value) return Of(target.slot);
    // Any form other than Value is seen through its object, and comes out null if there is none.
    return ObjectText(target.AsObject());
}

Observed Observed::Of(const engine::Value& value, const engine::TypeDesc* type) {
    return std::visit(
        [&](const auto& v) -> Observed {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return Null();
            } else if constexpr (std::is_same_v<T, bool>) {
                return Bool(v);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                // `type` may be null; the number of an enum is then observed as a plain integer.
                if (type && type->kind == Kind::Enum) {
                    Observed o = Text(engine::EnumText(*type, v));
                    o.number = v;
                    o.integral = true;
                    return o;
                }
                return Integer(v);
            } else if constexpr (std::is_same_v<T, float>) {
                return Real(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return Text(v);
            } else if constexpr (std::is_same_v<T, engine::Vector2>) {
                return Floats({v.x, v.y});
            } else if constexpr (std::is_same_v<T, engine::Vector3>) {
                return Floats({v.x, v.y, v.z});
            } else if constexpr (std::is_same_v<T, engine::Quaternion>) {
                auto e = v.eulerAngles();
                return Floats({e.x, e.y, e.z});
            } else if constexpr (std::is_same_v<T, engine::Color>) {
                return Floats({v.r, v.g, v.b, v.a});
            } else if constexpr (std::is_same_v<T, engine::GameObject*>) {
                return ObjectText(v);
            } else {
                // Takes the remaining alternatives, which must be pointers to something with
                // gameObject(); a new alternative of another shape needs its own branch to
                // compile.
                return v ? ObjectText(&v->gameObject()) : Null();
            }
        },
        value);
}

}  // namespace app
