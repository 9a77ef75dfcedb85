#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/ScriptArgs.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/Value.h"

namespace engine {
class Engine;
}

namespace app {

/// Script words read as the plain values commands take; a bad word is a usage error.
class ScriptValues {
  public:
    /// `true` or `false`.
    static bool Bool(const ScriptArgs& args, size_t i);
    /// A whole number within [min, max].
    static long long Integer(const ScriptArgs& args, size_t i, long long min, long long max);
    /// A finite number of at least `min`.
    static double Number(const ScriptArgs& args, size_t i, double min);
    /// Text read as a value of a plain kind (not a reference, asset, list or record), as an
    /// operation argument; nullopt with the reason in `error`.
    static std::optional<engine::Value> Plain(const engine::TypeDesc& type, std::string_view text,
                                              engine::Engine& engine, std::string& error);
};

}  // namespace app
