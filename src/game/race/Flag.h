#pragma once
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// One bool of a reflected list: a std::vector<bool> packs its bits and cannot
/// hand out the per-element address that reflection reads and writes through.
struct Flag {
    bool value = false;

    Flag() = default;
    Flag(bool v) : value(v) {}
    operator bool() const { return value; }
};

}  // namespace game

namespace engine::detail {
// A Flag reads and writes as a plain bool: its one member sits at its address.
template <>
struct DescFor<game::Flag> {
    static TypeDesc Make() { return Plain<game::Flag>(Kind::Bool, "bool"); }
};
}  // namespace engine::detail
