#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// One step of a designator: where to start (`@Path`, `#Tag`, `Type[i]`) or how to go on
/// (`:Type[i]`, `.member`, `[i]`).
struct DesignatorStep {
    enum class Kind { Path, Tag, Type, OnObject, Member, Index };
    Kind kind = Kind::Path;
    std::string name;  // path, tag, type or member name
    size_t index = 0;  // Type and OnObject: which component of the type; Index: the element
};

/// A parsed designator such as `#Player:Statistics.target:Transform.position`.
class Designator {
  public:
    /// Parses the text; nullopt with the reason in `error` when it is not a designator.
    static std::optional<Designator> Parse(std::string_view text, std::string& error);

    const std::string& text() const { return text_; }
    const std::vector<DesignatorStep>& steps() const { return steps_; }
    /// Removes a trailing `.name` and returns it (the operation of `call Type.Operation`).
    std::optional<std::string> PopMember();

  private:
    std::string text_;
    std::vector<DesignatorStep> steps_;
};

}  // namespace app
