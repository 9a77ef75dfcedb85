/*
 * Gathers the UI and audio modules behind two calls, one for component types and one for services,
 * and registers Animator itself.
 */
#include "engine/core/EngineModule.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/UiModule.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterUiTypes();
    RegisterAudioTypes();
    TypeRegistry::Global().Add<Animator>("Animator");
}

void AddEngineServices(Engine& engine) {
    AddUiServices(engine);
    AddAudioServices(engine);
}

}  // namespace engine
