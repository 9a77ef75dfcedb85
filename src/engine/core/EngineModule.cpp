#include "engine/core/EngineModule.h"

#include "engine/audio/AudioModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterUiTypes();
    RegisterAudioTypes();
}

void AddEngineServices(Engine& engine) {
    AddUiServices(engine);
    AddAudioServices(engine);
}

}  // namespace engine
