#include <gtest/gtest.h>

#include <vector>

#include "TrafficFixture.h"
#include "engine/math/Quaternion.h"
#include "game/traffic/MovingCar.h"

namespace traffictest {
namespace {

using game::MovingCar;

class MovingCarTest : public TrafficTest {
  protected:
    /// A decoration at the origin, with three targets 10 apart, each facing along
    /// the leg that arrives at it; the decoration decides its own arrival.
    MovingCar& Car() {
        GameObject* o = Object("JetSki");
        auto* car = o->AddComponent<MovingCar>();
        const Vector3 at[] = {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
        const float yaw[] = {90, 0, 270};
        for (int k = 0; k < 3; ++k) {
            GameObject* t = Object("Target" + std::to_string(k), at[k]);
            t->transform().SetRotation(Quaternion::Euler(0, yaw[k], 0));
            car->Targets.emplace_back(t);
        }
        car->Player = o;
        return *car;
    }
};

TEST_F(MovingCarTest, VisitsTheTargetsInALoop) {
    MovingCar& car = Car();
    std::vector<int> visited{car.i};
    for (int frame = 0; frame < 400 && visited.size() < 5; ++frame) {
        Frames(1);
        if (car.i != visited.back()) visited.push_back(car.i);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(LogCount("aya vannnnnnnnnnnnnnnnnnnn"), 4);
}

// Half a unit a frame whatever the frame time, half-way round to the target's
// heading, and the distance to the target in the log.
TEST_F(MovingCarTest, MovesHalfAUnitAFrameAndLogsTheDistance) {
    MovingCar& car = Car();
    Frames(1);
    EXPECT_NEAR(car.transform().position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(car.transform().eulerAngles().y, 45, 1e-3f);
    Frames(1);
    EXPECT_NEAR(car.transform().position().x, 1.0f, 1e-5f);
    EXPECT_EQ(LogCount("10"), 1);
    EXPECT_EQ(LogCount("9.5"), 1);
}

TEST_F(MovingCarTest, ThePlayerObjectDecidesTheArrival) {
    MovingCar& car = Car();
    car.Player = Object("Watcher", {10, 0, 0.5f});
    Frames(1);
    EXPECT_EQ(car.i, 1) << "the watcher stands at target 0";
    EXPECT_EQ(car.transform().position().x, 0) << "an arrival moves nothing";
    car.InrementingTarget();
    car.InrementingTarget();
    EXPECT_EQ(car.i, 0) << "after the last, the first";
}

TEST_F(MovingCarTest, WithoutTargetsOrPlayerNothingHappens) {
    for (bool noTargets : {true, false}) {
        Fresh();
        MovingCar& car = Car();
        if (noTargets)
            car.Targets.clear();
        else
            car.Player = nullptr;
        Frames(10);
        EXPECT_EQ(car.transform().position(), Vector3{}) << noTargets;
        EXPECT_TRUE(engine->log().lines().empty()) << noTargets;
    }
}

}  // namespace
}  // namespace traffictest
