#pragma once

namespace engine::shaders {

// GLSL bodies shared by OpenGL ES 3.0 and desktop 3.3 core; the window's
// context supplies the first line.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// Put before kMeshFragment for blended surfaces: their clear texels are dropped early.
extern const char* const kBlendedDefine;
/// Put before kMeshFragment for surfaces drawn without light (fog only).
extern const char* const kUnlitDefine;
/// Put before kMeshFragment for surfaces without a highlight (specular 0).
extern const char* const kMatteDefine;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace engine::shaders
