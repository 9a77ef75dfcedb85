/*
 * Registers the water's fields with the reflection builder, so a field left out here stays unknown
 * to it.
 */
#include "engine/render/Water.h"

namespace engine {

void Water::Describe(TypeBuilder<Water>& c) {
    c.FIELD(size)
        .FIELD(deepColor)
        .FIELD(shallowColor)
        .FIELD(texture)
        .FIELD(textureScale)
        .FIELD(scrollSpeed)
        .FIELD(waveHeight)
        .FIELD(waveLength)
        .FIELD(waveSpeed);
}

}  // namespace engine
