#pragma once
#include <string>
#include <vector>

namespace engine {
class Font;
class GameObject;
}  // namespace engine

namespace app {

class ScriptRegistry;

/// What is wrong with how the visible UI at and below the roots sits on the
/// screen now, one line each, in hierarchy order. What lies below `obstacles`
/// (the ad banners over a menu) only counts where the roots' widgets run into
/// it; its own layout is not judged.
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
std::vector<std::string> FindLayoutProblems(const std::vector<engine::GameObject*>& roots,
                                            const engine::Font* font,
                                            const std::vector<engine::GameObject*>& obstacles = {});

/// Adds `screen WxH` (the screen size the UI is laid out for) and the check
/// `expect layout DESIGNATOR... [with DESIGNATOR...] == ""`.
void RegisterLayoutChecks(ScriptRegistry& registry);

}  // namespace app
