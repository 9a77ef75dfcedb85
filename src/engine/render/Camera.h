#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Matrix4.h"

namespace engine {

/// What a camera shows behind the scene.
enum class CameraClear { Skybox, SolidColor };
/// Names of CameraClear values for scene files and scripts.
const EnumTable& DescribeEnum(CameraClear);

/// A perspective view from its object's transform, looking along the object's
/// forward axis. The renderer draws the active camera's view: the enabled
/// camera on an active object with the highest `depth` (the first in
/// hierarchy order on a tie).
class Camera : public Component {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    /// The camera that draws, or null when there is none.
    static Camera* Active(Engine& engine);
    /// The enabled camera tagged "MainCamera", else the active one.
    static Camera* Main(Engine& engine);

    /// Screen width over height (the engine's screen size).
    float aspect() const;
    /// World to camera space (the camera at the origin, looking along +z).
    Matrix4 viewMatrix() const;
    /// Camera space to clip space, for the engine's screen aspect.
    Matrix4 projectionMatrix() const;
    /// A world point in screen pixels (origin bottom left); z is its distance
    /// in front of the camera, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The world point at a screen pixel (origin bottom left), `z` in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Camera>& c);

  private:
    // Cameras drawing right now, of every engine: finding the active one is asked for
    // many times a frame (name plates turn to it) and must not walk the scene each time.
    static inline std::vector<Camera*> enabled_;
};

}  // namespace engine
