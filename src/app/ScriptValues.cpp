/*
 * Turns script words into typed values for commands. Bool, Integer and Number read a word by its
 * index in the arguments and end in ScriptArgs::Fail on bad input, so a caller gets a usable value
 * or none at all. Plain takes bare text and a field type instead, picks the C++ type that matches
 * the kind, and reports failure through its return value and `error`, leaving the caller to word
 * the message.
 */
#include "app/ScriptValues.h"

#include <cmath>

#include "engine/math/Format.h"
#include "engine/reflection/ValueText.h"

namespace app {
namespace {

// The slot writes through a pointer to `value`, so T has to be the type that the engine stores for
// `type.kind`; a mismatched pair would write the wrong layout.
template <class T>
std::optional<engine::Value> ParseAs(const engine::TypeDesc& type, std::string_view text,
                                     engine::Engine& engine, std::string& error) {
    T value{};
    if (!engine::ParseIntoSlot({&value, &type}, text, engine, error)) return std::nullopt;
    return engine::Value(std::move(value));
}

}  // namespace

bool ScriptValues::Bool(const ScriptArgs& args, size_t i) {
    if (args[i].Is("true")) return true;
    if (args[i].Is("false")) return false;
    args.Fail("expected true or false, got \"" + args.text(i) + "\"");
}

// The word is parsed as a double and must equal its own floor, so 2.5 fails (floor 2). NaN fails
// that comparison too, and infinity fails the range test, which keeps the final cast defined.
long long ScriptValues::Integer(const ScriptArgs& args, size_t i, long long min, long long max) {
    auto v = engine::Format::ParseDouble(args.text(i));
    if (!v || *v != std::floor(*v) || *v < static_cast<double>(min) ||
        *v > static_cast<double>(max))
        args.Fail("expected a whole number from " + std::to_string(min) + " to " +
                  std::to_string(max) + ", got \"" + args.text(i) + "\"");
    return static_cast<long long>(*v);
}

double ScriptValues::Number(const ScriptArgs& args, size_t i, double min) {
    auto v = engine::Format::ParseDouble(args.text(i));
    // NaN would slip past `*v < min`, since comparisons with it are false, so finiteness is tested
    // first.
    if (!v || !std::isfinite(*v) || *v < min)
        args.Fail("expected a number of at least " +
                  engine::Format::ShortestFloat(static_cast<float>(min)) + ", got \"" +
                  args.text(i) + "\"");
    return *v;
}

std::optional<engine::Value> ScriptValues::Plain(const engine::TypeDesc& type,
                                                 std::string_view text, engine::Engine& engine,
                                                 std::string& error) {
    using engine::Kind;
    switch (type.kind) {
        case Kind::Bool:
            return ParseAs<bool>(type, text, engine, error);
        case Kind::Int:
            return ParseAs<int32_t>(type, text, engine, error);
        case Kind::Float:
            return ParseAs<float>(type, text, engine, error);
        case Kind::String:
            // Text is taken as it stands, so a string cannot fail and `error` stays untouched.
            return engine::Value(std::string(text));
        case Kind::Vector2:
            return ParseAs<engine::Vector2>(type, text, engine, error);
        case Kind::Vector3:
            return ParseAs<engine::Vector3>(type, text, engine, error);
        case Kind::Quaternion:
            return ParseAs<engine::Quaternion>(type, text, engine, error);
        case Kind::Color:
            return ParseAs<engine::Color>(type, text, engine, error);
        case Kind::Enum:
            // Enum values travel as their int32_t number, not as the name that was written.
            if (auto v = engine::ParseEnumText(type, text)) return engine::Value(int32_t{*v});
            error = "\"" + std::string(text) + "\" is not a value of this enum";
            return std::nullopt;
        default:
            error = "that kind of value cannot be written as text here";
            return std::nullopt;
    }
}

}  // namespace app
