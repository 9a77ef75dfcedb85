#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// Text placed in the 3-D world at its object's transform (name plates, signs);
/// `characterSize` is the world height of one line, `anchor` the point of the
/// text at the object's position.
class TextMesh : public Component {
  public:
    std::string text;
    Color color = Color::white();
    float characterSize = 1;
    int32_t fontSize = 0;  // 0: the font's default raster size
    TextAnchor anchor = TextAnchor::UpperLeft;

    static void Describe(TypeBuilder<TextMesh>& c);
};

}  // namespace engine
