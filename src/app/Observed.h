#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "engine/reflection/Value.h"

namespace app {

struct Target;

/// What a check found, in the forms comparisons need: its text, and its number or vector
/// parts where it has them.
struct Observed {
    bool null = false;
    std::string text;              // as printed
    std::optional<double> number;  // numbers, and enums by value
    bool integral = false;         // whole-number kinds compare exactly
    std::vector<double> parts;     // vectors, colours, Euler angles

    /// Nothing there: an empty reference, a missing object, an index past the end.
    static Observed Null();
    /// Text, compared as text.
    static Observed Text(std::string text);
    /// `true` or `false`.
    static Observed Bool(bool value);
    /// A whole number, compared exactly unless a tolerance is given.
    static Observed Integer(long long value);
    /// A float, compared within the float tolerance.
    static Observed Real(float value);
    /// A reflected value in place.
    static Observed Of(const engine::Slot& slot);
    /// A designator's target (objects and components by path).
    static Observed Of(const Target& target);
    /// An operation's result; `type` says how an int is meant (an enum prints by name).
    static Observed Of(const engine::Value& value, const engine::TypeDesc* type);
};

}  // namespace app
