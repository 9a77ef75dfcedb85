/*
 * Looks for the sun in the engine's scene before the persistent scene, so a scene's own light wins
 * over a persistent one.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace engine {

Light* Light::Sun(Engine& engine) {
    if (Light* l = engine.scene().FindObjectOfType<Light>(true)) return l;
    return engine.persistentScene().FindObjectOfType<Light>(true);
}

Vector3 Light::direction() const {
    return transform().forward().normalized();
}

void Light::Describe(TypeBuilder<Light>& c) {
    c.FIELD(color).FIELD(intensity);
}

}  // namespace engine
