/*
 * Picks the camera that draws and converts points between world and screen. OnEnable and OnDisable
 * maintain `enabled_`, a list shared by all engines in the process, which Active filters by
 * engine; Main prefers a tagged camera and falls back on Active. The projection and both point
 * conversions take the screen size from the engine's Input.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Scene cameras come before persistent ones. Callers keep the first match, so this order settles
// ties.
std::vector<Camera*> EnabledCameras(Engine& engine) {
    std::vector<Camera*> out = engine.scene().FindObjectsOfType<Camera>(true);
    for (Camera* c : engine.persistentScene().FindObjectsOfType<Camera>(true)) out.push_back(c);
    return out;
}

}  // namespace

// The numbers must match the CameraClear enumerators, as text is converted through this table.
const EnumTable& DescribeEnum(CameraClear) {
    static const EnumTable table = {{"Skybox", 0}, {"SolidColor", 1}};
    return table;
}

Camera* Camera::Active(Engine& engine) {
    Camera* best = nullptr;
    bool tie = false;
    for (Camera* c : enabled_) {
        if (&c->engine() != &engine || c->gameObject().destroyPending()) continue;
        if (best && c->depth == best->depth) tie = true;
        // A deeper camera clears the tie: depths 0, 0, 1 need no walk.
        if (!best || c->depth > best->depth) best = c, tie = false;
    }
    if (!tie) return best;
    // Equal depths: the first in hierarchy order draws, which only a walk can tell.
    best = nullptr;
    for (Camera* c : EnabledCameras(engine))
        if (!c->gameObject().destroyPending() && (!best || c->depth > best->depth)) best = c;
    return best;
}

// An engine torn down without disabling its objects must leave nothing behind.
Camera::~Camera() {
    // Does nothing if OnDisable has already removed the camera.
    std::erase(enabled_, this);
}

void Camera::OnEnable() {
    enabled_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabled_, this);
}

Camera* Camera::Main(Engine& engine) {
    for (Camera* c : EnabledCameras(engine))
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return Active(engine);
}

float Camera::aspect() const {
    const Input& in = engine().input();
    // A screen without height counts as square, avoiding a division by zero.
    return in.screenHeight() > 0 ? static_cast<float>(in.screenWidth()) / in.screenHeight() : 1.0f;
}

Matrix4 Camera::viewMatrix() const {
    return Matrix4::View(transform().position(), transform().rotation());
}

Matrix4 Camera::projectionMatrix() const {
    // Guard against scene values that would make the projection degenerate.
    float n = std::max(nearClipPlane, 1e-3f);
    // Keeps far beyond near: near 10 and far 5 give 10.01.
    float f = std::max(farClipPlane, n * 1.001f);
    float fov = Mathf::Clamp(fieldOfView, 1.0f, 179.0f);
    return Matrix4::Perspective(fov, aspect(), n, f);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 view = viewMatrix().MultiplyPoint3x4(world);
    Matrix4 proj = projectionMatrix();
    // The perspective divide is done by hand, with a tiny depth replaced to avoid dividing by
    // zero.
    Vector3 ndc = proj.MultiplyPoint3x4(view) / (std::fabs(view.z) > 1e-6f ? view.z : 1e-6f);
    const Input& in = engine().input();
    return {(ndc.x + 1) * 0.5f * in.screenWidth(), (ndc.y + 1) * 0.5f * in.screenHeight(), view.z};
}

// Inverse of WorldToScreenPoint, with screen.z as depth along the view; the field of view clamp
// must match projectionMatrix. At 90 degrees and depth 10, the top edge lies 10 units above the
// centre.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Input& in = engine().input();
    float tanHalf = std::tan(Mathf::Clamp(fieldOfView, 1.0f, 179.0f) * Mathf::Deg2Rad * 0.5f);
    float nx = in.screenWidth() > 0 ? screen.x / in.screenWidth() * 2 - 1 : 0;
    float ny = in.screenHeight() > 0 ? screen.y / in.screenHeight() * 2 - 1 : 0;
    Vector3 local{nx * tanHalf * aspect() * screen.z, ny * tanHalf * screen.z, screen.z};
    return transform().position() + transform().rotation() * local;
}

void Camera::Describe(TypeBuilder<Camera>& c) {
    c.FIELD(fieldOfView)
        .FIELD(nearClipPlane)
        .FIELD(farClipPlane)
        .FIELD(depth)
        .FIELD(clearFlags)
        .FIELD(backgroundColor)
        .METHOD(WorldToScreenPoint)
        .METHOD(ScreenToWorldPoint);
}

}  // namespace engine
