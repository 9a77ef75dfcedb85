/*
 * Lists the fields of the 3-D text for reflection.
 */
#include "engine/ui/TextMesh.h"

namespace engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& c) {
    c.FIELD(text).FIELD(color).FIELD(characterSize).FIELD(fontSize).FIELD(anchor);
}

}  // namespace engine
