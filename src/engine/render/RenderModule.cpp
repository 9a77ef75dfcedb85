/*
 * Connects the visual side to an engine in separate steps: component types by name, the services
 * that need no window, and the window renderer itself.
 */
#include "engine/render/RenderModule.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/Water.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry& r = TypeRegistry::Global();
    r.Add<Camera>("Camera");
    r.Add<MeshRenderer>("MeshRenderer");
    r.Add<Light>("Light");
    r.Add<Skybox>("Skybox");
    r.Add<Water>("Water");
}

void AddRenderServices(Engine& engine) {
    engine.resources().RegisterLoader<Material>({".json"}, &Material::Load);
    // What is heard is heard from where the picture is seen.
    if (auto* audio = engine.service<AudioSystem>())
        audio->SetListenerFinder([&engine]() -> const Transform* {
            Camera* c = Camera::Active(engine);
            return c ? &c->transform() : nullptr;
        });
}

Renderer* AddWindowRenderer(Engine& engine, const WindowOptions& options, std::string& error) {
    // A second call returns the existing renderer and ignores the new options.
    if (engine.service<Renderer>()) return engine.service<Renderer>();
    std::unique_ptr<Renderer> r = Renderer::Create(engine, options, error);
    if (!r) return nullptr;
    return &engine.AddService(std::move(r));
}

}  // namespace engine
