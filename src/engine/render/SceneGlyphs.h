#pragma once
#include <string>
#include <string_view>

namespace engine {

class Scene;

/// Digits and signs that HUDs print at run time (times, laps, speeds, cash).
inline constexpr std::u32string_view kHudCharacters = U"0123456789:.,/-+%$!?()";

/// Every character that the components of a scene hold in text fields, also
/// on inactive objects and in lists and records: a label's text, and the
/// wording a component may put on a label later (another language's). Each
/// character once, in code-point order; blanks and line breaks left out.
std::u32string SceneCharacters(const Scene& scene);

}  // namespace engine
