/*
 * Hooks sound into the engine: one function registers the source component's type globally, the
 * other gives a single engine its .wav loader and audio system.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    TypeRegistry::Global().Add<AudioSource>("AudioSource");
}

void AddAudioServices(Engine& engine) {
    engine.resources().RegisterLoader<AudioClip>({".wav"}, &AudioClip::Load);
    engine.AddService(std::make_unique<AudioSystem>(engine));
}

}  // namespace engine
