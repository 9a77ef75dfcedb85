/*
 * Checks the mathematics between world and screen: which camera is chosen, how points project to
 * pixels and back, and what the frustum lets through. The camera tests build cameras as scene
 * objects and query them through the engine, while the matrix and frustum tests work on plain
 * values. Screen points carry the distance ahead of the camera in z, which is what makes the way
 * back to the world possible.
 */
#include <cmath>

#include "RenderTestKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Matrix4.h"

using namespace engine;
using namespace rendertest;

namespace {

void ExpectNear(Vector3 got, Vector3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class CameraTest : public ::testing::Test {
  protected:
    // Sets position and angles before the camera is added; the defaults put it at the world origin
    // without rotation.
    Camera* MakeCamera(const std::string& name, float depth, Vector3 at = {}, Vector3 euler = {}) {
        GameObject* o = engine->scene().CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetEulerAngles(euler);
        auto* c = o->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
    // GoogleTest builds a new fixture for each test, so cameras of one test never compete with
    // those of another.
    std::unique_ptr<Engine> engine = MakeEngine();
};

TEST_F(CameraTest, TheActiveCameraIsTheEnabledOneWithTheHighestDepth) {
    EXPECT_EQ(Camera::Active(*engine), nullptr);
    Camera* low = MakeCamera("Low", 0);
    Camera* high = MakeCamera("High", 5);
    Camera* tie = MakeCamera("Tie", 5);
    EXPECT_EQ(Camera::Active(*engine), high) << "on a tie the first in hierarchy order";
    high->SetEnabled(false);
    EXPECT_EQ(Camera::Active(*engine), tie);
    tie->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Active(*engine), low);
    EXPECT_EQ(Camera::Main(*engine), low) << "no MainCamera tag: the active one";
    // High comes back with depth 5 while Low gets the tag, so Main and Active now give different
    // cameras: the tag outranks depth for Main alone.
    high->SetEnabled(true);
    low->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(*engine), low);
    EXPECT_EQ(Camera::Active(*engine), high);
}

TEST_F(CameraTest, WorldPointsMapToScreenPixelsAndBack) {
    engine->input().SetScreenSize(1280, 720);
    // Looking along +x from (0, 2, 0), so +z in the world is to the camera's left.
    Camera* c = MakeCamera("Cam", 0, {0, 2, 0}, {0, 90, 0});
    // With 90 degrees the picture's half height equals the distance: 10 ahead, 10 units fill 360
    // pixels, or 36 pixels a unit. The point at y = 12 is 10 above the camera and lands at 360 +
    // 360 = 720.
    c->fieldOfView = 90;
    ExpectNear(c->WorldToScreenPoint({10, 2, 0}), {640, 360, 10});
    Vector3 left = c->WorldToScreenPoint({10, 2, 5});
    EXPECT_LT(left.x, 640);
    EXPECT_NEAR(left.y, 360, 1e-3);
    // A vertical field of 90 degrees: a point 10 ahead and 10 up is at the top edge.
    EXPECT_NEAR(c->WorldToScreenPoint({10, 12, 0}).y, 720, 1e-2);
    EXPECT_LT(c->WorldToScreenPoint({-10, 2, 0}).z, 0) << "behind the camera";
    for (Vector3 p : {Vector3{7, 3, -2}, Vector3{30, -1, 4}})
        ExpectNear(c->ScreenToWorldPoint(c->WorldToScreenPoint(p)), p, 1e-2f);
}

TEST(Matrix4Test, TransformsAgreeWithTheObjectModel) {
    Quaternion q = Quaternion::Euler(20, 130, -15);
    Vector3 pos{3, -1, 7}, scale{2, 0.5f, 1.5f}, local{0.3f, -2, 1};
    Matrix4 m = Matrix4::TRS(pos, q, scale);
    // The order matters: scale first, then rotate, then move, as a child's local point goes
    // through its parent's transform.
    ExpectNear(m.MultiplyPoint3x4(local), pos + q * Vector3::Scale(scale, local));
    Matrix4 back = Matrix4::Inverse(m) * m;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(back.m[i], Matrix4::Identity().m[i], 1e-4) << i;

    // The view puts the camera at the origin looking along +z.
    Matrix4 view = Matrix4::View(pos, q);
    ExpectNear(view.MultiplyPoint3x4(pos), {});
    ExpectNear(view.MultiplyPoint3x4(pos + q * Vector3::forward() * 4), {0, 0, 4});
    ExpectNear(view.MultiplyPoint3x4(pos + q * Vector3::right()), {1, 0, 0});

    // Depth: the near plane maps to -1, the far plane to +1.
    Matrix4 p = Matrix4::Perspective(60, 16.0f / 9, 0.5f, 200);
    // Uses MultiplyPoint, since a perspective matrix needs the division by w that an affine matrix
    // can do without.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1, 1e-4);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 200}).z, 1, 1e-4);
}

TEST(FrustumTest, SpheresOutsideAnyPlaneAreSkipped) {
    Matrix4 vp = Matrix4::Perspective(60, 1, 1, 100) * Matrix4::View({}, Quaternion::identity());
    Frustum f(vp);
    // At z = 10 the half width is 10 * tan(30) = 5.8, so x = 40 is far outside. The sphere at x =
    // 12 lies about 5.4 beyond the side plane, less than its radius of 10, so it may be seen. The
    // one at z = -5 with radius 6 just reaches the near plane at 1.
    struct Case {
        Vector3 centre;
        float radius;
        bool seen;
    } cases[] = {
        {{0, 0, 10}, 1, true},    {{0, 0, -5}, 1, false},   {{0, 0, -5}, 6, true},
        {{0, 0, 150}, 10, false}, {{40, 0, 10}, 1, false},  {{0, -40, 10}, 1, false},
        {{12, 0, 10}, 10, true},  {{0, 0, 99}, 0.5f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.MaySee(c.centre, c.radius), c.seen)
            << c.centre.x << " " << c.centre.y << " " << c.centre.z << " r " << c.radius;
}

}  // namespace
