#pragma once
#include <string>
#include <vector>

namespace engine {
class Font;
class GameObject;
}  // namespace engine

namespace app {

class ScriptRegistry;

/// What is wrong with how the visible UI at and below `root` sits on the
/// screen now, one line each, in hierarchy order:
/// - "A overlaps B": two widgets share more than a pixel of screen, neither
///   holding the other. Widgets are the active buttons, sliders and input
///   fields with their labels (also a caption under a button counts as the
///   button), and the texts outside them; a text by what its letters cover,
///   not by its rectangle;
/// - "A is off screen": a widget reaches past the screen's edge;
/// - "A: the text does not fit": a text is wider than its rectangle, or
///   taller by more than a quarter of its font size (the font's line height
///   leaves that much room above and below the letters).
/// Without a font, texts count by their rectangles and are not measured.
std::vector<std::string> FindLayoutProblems(engine::GameObject& root, const engine::Font* font);

/// Adds `screen WxH` (the screen size the UI is laid out for) and the check
/// `expect layout DESIGNATOR == ""`.
void RegisterLayoutChecks(ScriptRegistry& registry);

}  // namespace app
