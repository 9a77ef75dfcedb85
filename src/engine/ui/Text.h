#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// A text label: UTF-8 text (Latin and CJK), size in canvas units, alignment
/// in its rectangle, and word wrapping at the rectangle's width.
class Text : public Graphic {
  public:
    std::string text;
    int32_t fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrapping = true;
    bool bold = false;

    static void Describe(TypeBuilder<Text>& c);
};

}  // namespace engine
