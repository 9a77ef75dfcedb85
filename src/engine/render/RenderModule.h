#pragma once
#include <string>

#include "engine/render/WindowOptions.h"

namespace engine {
class Engine;
class Renderer;
/// Registers the visual component types (Camera, MeshRenderer, Light, Skybox, Water).
void RegisterRenderTypes();
/// Adds what every engine needs to read visual data, headless or not: the material loader,
/// and the audio listener on the active camera.
void AddRenderServices(Engine& engine);
/// Opens a window with the GL renderer for the engine; null with the reason
/// (no display, no OpenGL ES 3.0 or GL 3.3 context).
Renderer* AddWindowRenderer(Engine& engine, const WindowOptions& options, std::string& error);
}  // namespace engine
