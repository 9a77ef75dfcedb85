/*
 * Picks the sky to draw, looking in the engine's scene before its persistent one, and lists the
 * sky's fields for the reflection builder.
 */
#include "engine/render/Skybox.h"

#include "engine/core/Engine.h"

namespace engine {

Skybox* Skybox::Of(Engine& engine) {
    if (Skybox* s = engine.scene().FindObjectOfType<Skybox>(true)) return s;
    return engine.persistentScene().FindObjectOfType<Skybox>(true);
}

void Skybox::Describe(TypeBuilder<Skybox>& c) {
    c.FIELD(topColor)
        .FIELD(horizonColor)
        .FIELD(groundColor)
        .FIELD(ambientColor)
        .FIELD(sunSize)
        .FIELD(fog)
        .FIELD(fogColor)
        .FIELD(fogStart)
        .FIELD(fogEnd);
}

}  // namespace engine
