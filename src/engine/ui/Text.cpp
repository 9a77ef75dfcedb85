/*
 * Adds the label's own fields to those described for Graphic.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& c) {
    c.base<Graphic>().FIELD(text).FIELD(fontSize).FIELD(alignment).FIELD(wrapping).FIELD(bold);
}

}  // namespace engine
