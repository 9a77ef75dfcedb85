#pragma once

namespace engine {
class Engine;
/// Registers the audio component types and the clip loader.
void RegisterAudioTypes();
/// Adds the audio service (listener volume, pause, one-shot records) to an engine.
void AddAudioServices(Engine& engine);
}  // namespace engine
