#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflection/Reflection.h"

namespace engine {

class Engine;

/// The text of a reflected value, as scripts print and compare it: floats as the shortest
/// text that reads back the same, vectors "x y z", colours "R G B A", quaternions as Euler
/// "x y z", enums by name, references by object path or "null", assets by file name.
std::string FormatSlot(const Slot& slot);

/// Reads `text` into a value of a plain kind (not a list or record). On failure the value
/// is unchanged and `error` says why.
bool ParseIntoSlot(const Slot& slot, std::string_view text, Engine& engine, std::string& error);

/// An enum value from its name or its number; nullopt when it is neither.
std::optional<int> ParseEnumText(const TypeDesc& type, std::string_view text);

/// Whether a number is one of the enum's values (any number, for an enum without names).
bool IsEnumValue(const TypeDesc& type, int64_t value);

/// An enum value's name, or its number when the enum has no name for it.
std::string EnumText(const TypeDesc& type, int value);

/// The name scripts use for an asset: its file name without folder and extension.
std::string AssetShortName(std::string_view assetName);

}  // namespace engine
