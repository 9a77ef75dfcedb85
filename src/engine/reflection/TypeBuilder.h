/*
 * Builds type descriptions at compile time and fills in the type-erased functions that scene files
 * and scripts use at run time. A class's Describe function calls the builder; its fields ask
 * DescOf for their type, and DescOf picks a DescFor specialization and caches the result.
 * Operations are wrapped by AddMethod, which converts arguments with FromValue and results with
 * ToValue. Records use the same builder with a bare field list, without a TypeInfo or registry.
 * The definitions of base and AddMethod come last because they need the complete Component class.
 */
#pragma once
// Template machinery behind reflection: which TypeDesc a C++ type has, how
// values cross into and out of operations, and the builder that Describe
// functions use.
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Asset.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;
class GameObject;
class Resources;
template <class T>
class TypeBuilder;

// Takes the type as a run-time value, so the asset descriptor below can call it with Resources
// merely declared.
std::shared_ptr<Asset> LoadAssetByType(Resources& r, std::type_index type, const std::string& name);

/// An enum gets names when its namespace declares `const EnumTable& DescribeEnum(E)`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { DescribeEnum(e) } -> std::convertible_to<const EnumTable&>;
};

/// A record (nested struct) describes its fields with `static void Describe(TypeBuilder<R>&)`.
template <class R>
concept DescribedRecord =
    std::is_class_v<R> && !std::is_base_of_v<Component, R> && requires(TypeBuilder<R> & b) {
    R::Describe(b);
};

// Declared early because the list descriptor asks for its element's description before DescOf is
// defined.
template <class T>
const TypeDesc* DescOf();

namespace detail {

// Both pointers must refer to living objects of exactly type T: this assigns and does not
// construct.
template <class T>
void CopyAs(void* dst, const void* src) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

// Fills in the parts common to the kinds; function pointers that do not apply to a kind stay null,
// so check the kind before calling one.
template <class T>
TypeDesc Plain(Kind k, const char* name) {
    TypeDesc d;
    d.kind = k;
    d.name = name;
    d.copy = &CopyAs<T>;
    return d;
}

// Left without a definition on purpose of the language rule: a field of an unsupported type then
// stops the build instead of failing at run time.
template <class T>
struct DescFor;

template <>
struct DescFor<bool> {
    static TypeDesc Make() { return Plain<bool>(Kind::Bool, "bool"); }
};
template <>
struct DescFor<int32_t> {
    static TypeDesc Make() { return Plain<int32_t>(Kind::Int, "int"); }
};
template <>
struct DescFor<float> {
    static TypeDesc Make() { return Plain<float>(Kind::Float, "float"); }
};
template <>
struct DescFor<std::string> {
    static TypeDesc Make() { return Plain<std::string>(Kind::String, "string"); }
};
template <>
struct DescFor<Vector2> {
    static TypeDesc Make() { return Plain<Vector2>(Kind::Vector2, "Vector2"); }
};
template <>
struct DescFor<Vector3> {
    static TypeDesc Make() { return Plain<Vector3>(Kind::Vector3, "Vector3"); }
};
template <>
struct DescFor<Quaternion> {
    static TypeDesc Make() { return Plain<Quaternion>(Kind::Quaternion, "Quaternion"); }
};
template <>
struct DescFor<Color> {
    static TypeDesc Make() { return Plain<Color>(Kind::Color, "Color"); }
};

template <class E>
requires std::is_enum_v<E>
struct DescFor<E> {
    static TypeDesc Make() {
        TypeDesc d = Plain<E>(Kind::Enum, typeid(E).name());
        // Enums without a DescribeEnum keep a null table and work by number alone. The address is
        // stored for the life of the process, so DescribeEnum has to return a lasting table and
        // not a temporary.
        if constexpr (NamedEnum<E>) d.enumValues = &DescribeEnum(E{});
        d.getEnum = [](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); };
        // The number is cast without a look at the table, so callers that need a named value must
        // check it first.
        d.setEnum = [](void* p, int v) { *static_cast<E*>(p) = static_cast<E>(v); };
        return d;
    }
};

// Serves weak and raw references alike, relying on P converting to and from GameObject*.
template <class P>
TypeDesc ObjectRefDesc() {
    TypeDesc d = Plain<P>(Kind::ObjectRef, "GameObject");
    d.getObject = [](const void* p) -> GameObject* { return *static_cast<const P*>(p); };
    d.setObject = [](void* p, GameObject* o) { *static_cast<P*>(p) = o; };
    return d;
}
template <>
struct DescFor<Ptr<GameObject>> {
    static TypeDesc Make() { return ObjectRefDesc<Ptr<GameObject>>(); }
};
template <>
struct DescFor<GameObject*> {
    static TypeDesc Make() { return ObjectRefDesc<GameObject*>(); }
};

template <class P, class T>
TypeDesc ComponentRefDesc() {
    TypeDesc d = Plain<P>(Kind::ComponentRef, typeid(T).name());
    d.componentType = typeid(T);
    d.getComponent = [](const void* p) -> Component* {
        // Goes through T* first, so that the return converts from the real class to Component and
        // adjusts the address if needed.
        T* t = *static_cast<const P*>(p);
        return t;
    };
    d.setComponent = [](void* p, Component* c) {
        // Null clears the reference and counts as success. A component of another class also
        // leaves the reference null, but returns false so the caller can report it.
        T* t = c ? dynamic_cast<T*>(c) : nullptr;
        *static_cast<P*>(p) = t;
        return c == nullptr || t != nullptr;
    };
    return d;
}
template <class T>
requires std::is_base_of_v<Component, T>
struct DescFor<Ptr<T>> {
    static TypeDesc Make() { return ComponentRefDesc<Ptr<T>, T>(); }
};
template <class T>
requires std::is_base_of_v<Component, T>
struct DescFor<T*> {
    static TypeDesc Make() { return ComponentRefDesc<T*, T>(); }
};

template <class T>
requires std::is_base_of_v<Asset, T>
struct DescFor<std::shared_ptr<T>> {
    static TypeDesc Make() {
        TypeDesc d = Plain<std::shared_ptr<T>>(Kind::AssetRef, typeid(T).name());
        d.getAsset = [](const void* p) -> std::shared_ptr<Asset> {
            return *static_cast<const std::shared_ptr<T>*>(p);
        };
        d.setAsset = [](void* p, std::shared_ptr<Asset> a) {
            // Same contract as for components: an asset of the wrong class empties the field and
            // returns false, a null asset empties it and returns true.
            auto t = std::dynamic_pointer_cast<T>(a);
            *static_cast<std::shared_ptr<T>*>(p) = t;
            return !a || t != nullptr;
        };
        d.loadAsset = [](Resources& r, const std::string& n) {
            return LoadAssetByType(r, typeid(T), n);
        };
        d.assetType = typeid(T);
        return d;
    }
};

template <class E>
struct DescFor<std::vector<E>> {
    static TypeDesc Make() {
        TypeDesc d = Plain<std::vector<E>>(Kind::List, "List");
        // Works for nested lists too, as the element may itself be a vector with its own
        // description.
        d.element = DescOf<E>();
        d.size = [](const void* p) { return static_cast<const std::vector<E>*>(p)->size(); };
        // The index is not checked, so compare it with size first. The address goes stale when a
        // resize reallocates the vector. The element must be a real object in memory, which rules
        // out std::vector<bool>.
        d.at = [](void* p, size_t i) -> void* { return &(*static_cast<std::vector<E>*>(p))[i]; };
        d.resize = [](void* p, size_t n) { static_cast<std::vector<E>*>(p)->resize(n); };
        return d;
    }
};

// Defined below TypeBuilder, which it needs. A free function rather than an
// out-of-line member: clang 14 cannot match the member's definition to this
// constrained specialization.
template <class R>
TypeDesc MakeRecordDesc();

template <class R>
requires DescribedRecord<R>
struct DescFor<R> {
    static TypeDesc Make() { return MakeRecordDesc<R>(); }
};

// Values in and out of operations.
template <class T>
Value ToValue(const T& v) {
    // Types that Value holds directly pass unchanged; others are narrowed to fit. A double becomes
    // a float, and integers of other widths become int32_t, so a 64-bit result keeps just what
    // fits in 32 bits. The order matters: exact matches have to come before the general integer
    // case, or a bool would turn into a number.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                  std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>)
        return v;
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int32_t>(v);
    else if constexpr (std::is_same_v<T, double>)
        return static_cast<float>(v);
    else if constexpr (std::is_integral_v<T>)
        return static_cast<int32_t>(v);
    else if constexpr (std::is_same_v<T, Ptr<GameObject>> || std::is_same_v<T, GameObject*>)
        return static_cast<GameObject*>(v);
    else if constexpr (requires { static_cast<Component*>(static_cast<T>(v)); })
        return static_cast<Component*>(v);
    else if constexpr (requires { static_cast<Component*>(v.get()); })
        return static_cast<Component*>(v.get());
    else
        static_assert(sizeof(T) == 0, "type cannot cross the reflection boundary");
}

// A value of the wrong kind turns into a neutral default (false, 0, an empty string, null) rather
// than an error, so a caller that wants to report a mismatch has to compare kinds beforehand.
template <class T>
std::decay_t<T> FromValue(const Value& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        // An int of 3 gives true and 0 gives false; a float is not converted here and gives false.
        if (auto* i = std::get_if<int32_t>(&v)) return *i != 0;
        return false;
    } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        if (auto* f = std::get_if<float>(&v)) return static_cast<D>(*f);
        if (auto* i = std::get_if<int32_t>(&v)) return static_cast<D>(*i);
        return 0;
    } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
        if (auto* i = std::get_if<int32_t>(&v)) return static_cast<D>(*i);
        // Converts through int32_t, which cuts off the fraction: 2.7 becomes 2 and -2.7 becomes
        // -2. The float must lie within the int32_t range.
        if (auto* f = std::get_if<float>(&v)) return static_cast<D>(static_cast<int32_t>(*f));
        if (auto* b = std::get_if<bool>(&v)) return static_cast<D>(*b ? 1 : 0);
        return D{};
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, Vector2> ||
                         std::is_same_v<D, Vector3> || std::is_same_v<D, Quaternion> ||
                         std::is_same_v<D, Color>) {
        if (auto* x = std::get_if<D>(&v)) return *x;
        return D{};
    } else if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, Ptr<GameObject>>) {
        if (auto* o = std::get_if<GameObject*>(&v)) return *o;
        return nullptr;
    } else if constexpr (std::is_pointer_v<D>) {
        // A component of another class becomes null, so operations taking component pointers must
        // be ready for null.
        if (auto* c = std::get_if<Component*>(&v)) return dynamic_cast<D>(*c);
        return nullptr;
    } else {
        static_assert(sizeof(T) == 0, "type cannot cross the reflection boundary");
    }
}

// Strips const and references, so a const std::string& parameter shares the description of a plain
// string.
template <class T>
struct ParamDesc {
    static const TypeDesc* Get() { return DescOf<std::decay_t<T>>(); }
};

}  // namespace detail

/// The description of a C++ value type; one per type for the whole process.
template <class T>
const TypeDesc* DescOf() {
    // Built on first use and kept at a fixed address, so descriptions can be compared by pointer.
    // While it is being built the same type must not be asked for again, so a record may not lead
    // back to itself through its fields.
    static const TypeDesc desc = detail::DescFor<T>::Make();
    return &desc;
}

/// Describes a component class or a record: `c.FIELD(CashText).METHOD(Play_Click)`.
template <class T>
class TypeBuilder {
  public:
    using Self = T;

    // For components: fields and operations go straight into the given TypeInfo.
    TypeBuilder(TypeInfo& info, TypeRegistry& registry)
        : info_(&info), fields_(&info.fields), registry_(&registry) {}
    // For records. With info_ and registry_ left null, base and method must not be used on such a
    // builder, since both write through info_.
    explicit TypeBuilder(std::vector<FieldInfo>& fields) : fields_(&fields) {}

    /// A field of the class, under its documented name.
    template <class F>
    TypeBuilder& field(std::string name, F T::*member) {
        // The member pointer is captured and applied to whichever owner is passed later. That
        // owner must be a T address behind the void pointer; for a component, a pointer to its
        // Component part may be a different address.
        fields_->push_back(
            {std::move(name), DescOf<F>(),
             [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); }, false});
        return *this;
    }
    /// A static (process-wide) field, read and written like an instance field. Its value
    /// now is its starting value, which TypeRegistry::ResetStatics puts back.
    template <class F>
    TypeBuilder& staticField(std::string name, F* variable) {
        // The starting value is copied once and shared by copies of the restorer, as std::function
        // may copy what it captures. F therefore has to be copyable.
        TypeRegistry::RememberStatic(
            variable,
            [variable, initial = std::make_shared<const F>(*variable)] { *variable = *initial; });
        fields_->push_back(
            {std::move(name), DescOf<F>(), [variable](void*) -> void* { return variable; }, true});
        return *this;
    }
    /// Keeps the fields and operations of a registered base class.
    template <class B>
    TypeBuilder& base();

    /// An operation callable by name (buttons, delayed calls, scripts).
    template <class R, class... A>
    TypeBuilder& method(std::string name, R (T::*fn)(A...)) {
        return AddMethod<R, A...>(std::move(name), [fn](T& self, A... a) -> R {
            return (self.*fn)(std::forward<A>(a)...);
        });
    }
    // Separate overload because a const member function has a different pointer type and would not
    // match the one above.
    template <class R, class... A>
    TypeBuilder& method(std::string name, R (T::*fn)(A...) const) {
        return AddMethod<R, A...>(std::move(name), [fn](T& self, A... a) -> R {
            return (self.*fn)(std::forward<A>(a)...);
        });
    }
    /// A static operation, called through any instance.
    template <class R, class... A>
    TypeBuilder& method(std::string name, R (*fn)(A...)) {
        // The instance is accepted and ignored, which lets static operations share the calling
        // convention of the others.
        return AddMethod<R, A...>(std::move(name),
                                  [fn](T&, A... a) -> R { return fn(std::forward<A>(a)...); });
    }

  private:
    template <class R, class... A, class Fn>
    TypeBuilder& AddMethod(std::string name, Fn fn);

    TypeInfo* info_ = nullptr;
    std::vector<FieldInfo>* fields_;
    TypeRegistry* registry_ = nullptr;
};

// These macros expect the builder to be named c. Since c is a reference, its type is stripped
// before Self names the described class, and the member's spelling becomes its reflected name.
#define FIELD(n) field(#n, &std::remove_cvref_t<decltype(c)>::Self::n)
// The address of a static member is an ordinary pointer, which is why this goes to staticField and
// not field.
#define STATIC_FIELD(n) staticField(#n, &std::remove_cvref_t<decltype(c)>::Self::n)
#define METHOD(n) method(#n, &std::remove_cvref_t<decltype(c)>::Self::n)

namespace detail {
template <class R>
TypeDesc MakeRecordDesc() {
    TypeDesc d = Plain<R>(Kind::Record, typeid(R).name());
    // Static because the description stores a pointer to it. DescOf runs this function once per
    // type; another run would append the same fields again.
    static std::vector<FieldInfo> fields;
    TypeBuilder<R> b(fields);
    R::Describe(b);
    d.fields = &fields;
    // Optional parts of a record are detected at compile time, so a record without kListField or
    // Validate leaves listField empty and validate null.
    if constexpr (requires { R::kListField; }) d.listField = R::kListField;
    if constexpr (requires(const R& r) {
                      { R::Validate(r) } -> std::convertible_to<std::string>;
                  })
        d.validate = [](const void* p) -> std::string {
            return R::Validate(*static_cast<const R*>(p));
        };
    return d;
}
}  // namespace detail

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

// Copies the base's members as they stand now, so whatever is added to the base afterwards does
// not show up here. Call it before adding operations, so that AddMethod can find and replace those
// of the base.
template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::base() {
    const TypeInfo* b = registry_ ? registry_->Find(typeid(B)) : nullptr;
    // A base that is not registered yet is added here under its typeid name, so there is a
    // TypeInfo to copy from.
    if (!b) b = &registry_->template Add<B>(typeid(B).name());
    info_->base = b;
    for (const FieldInfo& f : b->fields) {
        FieldInfo copy = f;
        auto inner = f.locate;
        // The inherited accessor expects a B address, which can differ from the T address under
        // multiple inheritance, hence the two casts. Deeper hierarchies nest these wrappers, one
        // cast per level.
        copy.locate = [inner](void* owner) -> void* {
            return inner(static_cast<B*>(static_cast<T*>(owner)));
        };
        fields_->push_back(std::move(copy));
    }
    // Operations need no such wrapper: they take a Component and cast it to their own class
    // themselves.
    for (const MethodInfo& m : b->methods) info_->methods.push_back(m);
    return *this;
}

template <class T>
template <class R, class... A, class Fn>
TypeBuilder<T>& TypeBuilder<T>::AddMethod(std::string name, Fn fn) {
    MethodInfo m;
    m.name = std::move(name);
    // One description per parameter, in declaration order, matching the positions of the arguments
    // in a call.
    m.params = {detail::ParamDesc<A>::Get()...};
    // Calls the operation with the arguments converted to its parameter kinds.
    auto invoke = [fn](Component& c, std::span<const Value> args) -> R {
        // Unchecked cast: the caller must pass a component that really is a T.
        T& self = *static_cast<T*>(&c);
        return [&]<size_t... I>(std::index_sequence<I...>)->R {
            [[maybe_unused]] auto arg = [&](size_t i) -> const Value& {
                static const Value none;
                // Missing arguments read as a default Value and extra ones are ignored. With three
                // parameters and one argument, positions 1 and 2 both receive none.
                return i < args.size() ? args[i] : none;
            };
            return fn(self, detail::FromValue<A>(arg(I))...);
        }
        (std::index_sequence_for<A...>{});
    };
    if constexpr (std::is_same_v<R, Routine>) {
        m.returnsRoutine = true;
        m.makeRoutine = invoke;
        m.call = [invoke](Component& c, std::span<const Value> args) -> Value {
            // The routine is handed to the component to run, so the caller gets an empty Value;
            // makeRoutine is the way to obtain the routine itself.
            c.StartRoutine(invoke(c, args));
            return {};
        };
    } else if constexpr (std::is_void_v<R>) {
        m.call = [invoke](Component& c, std::span<const Value> args) -> Value {
            invoke(c, args);
            return {};
        };
    } else {
        // Reference results are described and returned by value, so the Value does not depend on
        // the referenced object.
        m.result = DescOf<std::decay_t<R>>();
        m.call = [invoke](Component& c, std::span<const Value> args) -> Value {
            return detail::ToValue(invoke(c, args));
        };
    }
    // A later registration of the same name (an override) replaces the base's.
    for (auto& existing : info_->methods)
        if (existing.name == m.name) {
            // Replaces in place, so the position in the list is kept. The name alone decides,
            // which means an overload with other parameters also takes the place of the earlier
            // one.
            existing = std::move(m);
            return *this;
        }
    info_->methods.push_back(std::move(m));
    return *this;
}

}  // namespace engine
