#include <gtest/gtest.h>

#include <cmath>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/menu/Turntable.h"

namespace {

using engine::Vector3;

TEST(TurntableTest, TurnsWhatStandsOnItAboutItsUpAxisInGameTime) {
    struct Case {
        const char* what;
        float degreesPerSecond, timeScale, tilt;
        float turned;  // degrees after one second of frames
    } cases[] = {
        {"forward", 30, 1, 0, 30},
        {"backward", -45, 1, 0, -45},
        {"stopped", 0, 1, 0, 0},
        {"paused game", 30, 0, 0, 0},
        // A tilted stand turns about its own up, so the craft stays on it.
        {"tilted stand", 30, 1, 20, 30},
    };
    for (const Case& c : cases) {
        auto e = app::CreateGameEngine({});
        engine::GameObject* stand = e->scene().CreateObject("Stand");
        stand->transform().SetLocalEulerAngles({c.tilt, 0, 0});
        engine::GameObject* craft = e->scene().CreateObject("Craft", stand);
        craft->transform().SetLocalPosition({0, 0, 2});
        stand->AddComponent<game::Turntable>()->degreesPerSecond = c.degreesPerSecond;
        e->time().SetTimeScale(c.timeScale);
        for (int frame = 0; frame < 60; ++frame) e->Step();
        // Where the craft's bow now points, against where it would after that turn.
        const Vector3 local = craft->transform().position();
        const Vector3 tilted = engine::Quaternion::Euler({c.tilt, 0, 0}) *
                               engine::Quaternion::AngleAxis(c.turned, Vector3::up()) *
                               Vector3{0, 0, 2};
        EXPECT_NEAR(local.x, tilted.x, 0.02f) << c.what;
        EXPECT_NEAR(local.y, tilted.y, 0.02f) << c.what;
        EXPECT_NEAR(local.z, tilted.z, 0.02f) << c.what;
    }
}

}  // namespace
