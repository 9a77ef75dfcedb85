#include "engine/audio/AudioModule.h"

namespace engine {
void RegisterAudioTypes() {}
void AddAudioServices(Engine&) {}
}  // namespace engine
