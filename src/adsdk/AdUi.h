#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace adsdk {

/// The few UI pieces the house ads are drawn with, in canvas units.
struct AdUi {
    /// A new child with a rectangle: anchors, position from them, size, pivot.
    static engine::GameObject* Element(engine::GameObject& parent, const char* name,
                                       engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                       engine::Vector2 position, engine::Vector2 size,
                                       engine::Vector2 pivot = {0.5f, 0.5f});
    /// A label that lets the pointer through.
    static engine::Text* Label(engine::GameObject& o, const std::string& text, int size,
                               engine::Color color, bool bold = false);
    /// A tinted rectangle, with the picture of that asset name when one is given and found.
    static engine::Image* Picture(engine::GameObject& o, const std::string& picture,
                                  engine::Color color, bool takesPointer = false);
    /// A darker or lighter shade of a colour, for buttons on an ad's own colour.
    static engine::Color Shade(engine::Color c, float by);
};

}  // namespace adsdk
