/*
 * Checks how an Animator picks a state from integer parameters and blends its parts towards that
 * state's pose. The fixture writes a figure template, loads a scene with one or more copies, and
 * steps the engine frame by frame. Tests then set parameters, run a known number of frames and
 * read the local transforms of the arm and hand. Expected values follow from a blend time of 0.15
 * s, which is nine frames at normal speed.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineModule.h"

using namespace engine;
using namespace enginetest;

namespace {

// A figure whose arm is posed by "Pose": 0 rest, 1 raised, 2 forward; a state of
// another parameter ("Wave") turns the hand.
constexpr char kFigure[] = R"({
  "name": "Figure",
  "components": [{ "type": "Animator", "blendTime": 0.15,
    "parameters": [{ "name": "Pose", "value": 0 }],
    "states": [
      { "name": "Rest", "parameter": "Pose", "value": 0, "parts": [
          { "target": "./Arm", "localPosition": [0.3, 1, 0], "localEulerAngles": [0, 0, 0] }] },
      { "name": "Raised", "parameter": "Pose", "value": 1, "parts": [
          { "target": "./Arm", "localPosition": [0.3, 1.6, 0], "localEulerAngles": [0, 0, 90] },
          { "target": "./Arm/Hand", "localPosition": [0, 0.5, 0], "localEulerAngles": [0, 0, 0] }] },
      { "name": "Forward", "parameter": "Pose", "value": 2, "parts": [
          { "target": "./Arm", "localPosition": [0.3, 1, 0.6], "localEulerAngles": [-90, 0, 0] }] },
      { "name": "Wave", "parameter": "Wave", "value": 1, "parts": [
          { "target": "./Arm/Hand", "localPosition": [0, 0.5, 0], "localEulerAngles": [0, 45, 0] }] }
    ] }],
  "children": [{ "name": "Arm", "position": [9, 9, 9],
                 "children": [{ "name": "Hand", "position": [0, 0.4, 0] }] }]
})";

class AnimatorTest : public ::testing::Test {
  protected:
    // The types must be registered and the template written before Load, whose scene refers to
    // both.
    void SetUp() override {
        RegisterEngineTypes();
        assets.Write("resources/Figure.json", kFigure);
    }
    /// A scene with the figure copied `copies` times, side by side; its first frame run.
    bool Load(int copies = 1) {
        std::string objects;
        for (int i = 0; i < copies; ++i)
            objects += std::string(i ? "," : "") +
                       R"({ "template": "resources/Figure", "name": "F)" + std::to_string(i) +
                       R"(", "position": [)" + std::to_string(i * 5) + ", 0, 0] }";
        // Every call rewrites the same file. Copies are named F0, F1 and so on and stand 5 apart,
        // so Load(2) puts them at x = 0 and x = 5.
        auto f = assets.Write("scene.json", R"({ "name": "Poses", "objects": [)" + objects + "] }");
        // Cleared so that FirstError speaks of this load and not of an earlier one.
        engine.log().Clear();
        // This only requests the load; the next call carries it out, and the step after it lets
        // the Animator pose the parts for the first time.
        engine.LoadSceneFile(f.string());
        engine.ApplyPendingSceneLoad();
        engine.Step();
        // A failed load leaves the former scene running, so the file of the current scene tells
        // whether this one took its place.
        return engine.scene().file() == f.string();
    }
    // Looks the object up afresh on each call and dereferences without a check, so it needs a
    // successful Load and an index below the number of copies.
    Animator& Anim(int i = 0) {
        return *engine.scene().Find("F" + std::to_string(i))->GetComponent<Animator>();
    }
    Transform& Arm(int i = 0) {
        return engine.scene().Find("F" + std::to_string(i) + "/Arm")->transform();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    std::string FirstError() {
        for (const auto& l : engine.log().lines())
            if (l.level == Log::Level::Error) return l.text;
        return "";
    }

    TempAssets assets;
    // Declared after assets because its options read that folder's path. Members are destroyed in
    // reverse order, so the engine is gone before the folder is deleted.
    Engine engine{OptionsFor(assets)};
};

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST_F(AnimatorTest, AParameterChoosesTheStateWhosePoseBlendsInOverTheBlendTime) {
    ASSERT_TRUE(Load()) << FirstError();
    // The template puts the arm at (9, 9, 9), so this position can only come from the Rest pose,
    // and it must be there without a blend.
    ExpectNear(Arm().localPosition(), {0.3f, 1, 0}, "the first state shows at once");

    Anim().SetInteger("Pose", 1);
    EXPECT_EQ(Anim().GetInteger("Pose"), 1);
    Frames(3);  // 0.05 s of 0.15 s
    // The height goes from 1 to 1.6, so a third of the way is 1 + 0.6 / 3 = 1.2; the 90 degree
    // turn likewise stands at 30.
    ExpectNear(Arm().localPosition(), {0.3f, 1.2f, 0}, "a third of the way");
    EXPECT_NEAR(Arm().localEulerAngles().z, 30, 0.1) << "rotations blend alike";
    EXPECT_TRUE(Anim().blending());
    Frames(6);
    ExpectNear(Arm().localPosition(), {0.3f, 1.6f, 0}, "there after 0.15 s");
    EXPECT_NEAR(Arm().localEulerAngles().z, 90, 0.1);
    EXPECT_FALSE(Anim().blending());
    EXPECT_EQ(Anim().states[Anim().currentState()].name, "Raised");

    // A change in mid-blend starts from where the arm stands, not from the last pose.
    Anim().SetInteger("Pose", 2);
    // A third of the way from Raised to Forward leaves the arm near y = 1.4, z = 0.2.
    Frames(3);
    Anim().SetInteger("Pose", 0);
    Vector3 before = Arm().localPosition();
    Frames(1);
    // One frame covers a ninth of the way back to rest, about 0.05. Starting over from the Raised
    // or Forward pose instead would move the arm by more than 0.2.
    EXPECT_LT(Vector3::Distance(before, Arm().localPosition()), 0.1f) << "no jump";
    Frames(9);
    ExpectNear(Arm().localPosition(), {0.3f, 1, 0}, "back at rest");
    // Compares rotations as a whole, so it doesn't matter which equivalent Euler angles describe
    // the rest pose.
    EXPECT_NEAR(Quaternion::Angle(Arm().localRotation(), Quaternion::identity()), 0, 0.1);
}

TEST_F(AnimatorTest, BlendsRunInScaledTime) {
    ASSERT_TRUE(Load()) << FirstError();
    Anim().SetInteger("Pose", 1);
    engine.time().SetTimeScale(0);
    // Thirty frames are 0.5 s of unscaled time, enough to finish the blend three times over if it
    // ignored the time scale.
    Frames(30);
    ExpectNear(Arm().localPosition(), {0.3f, 1, 0}, "paused: no progress");
    engine.time().SetTimeScale(0.5f);
    // Nine frames at half speed are 0.075 s of scaled time, half the blend, hence a height of 1 +
    // 0.6 / 2 = 1.3.
    Frames(9);
    ExpectNear(Arm().localPosition(), {0.3f, 1.3f, 0}, "half speed: half way after 0.15 s");
    Frames(9);
    ExpectNear(Arm().localPosition(), {0.3f, 1.6f, 0}, "there after 0.3 s");
}

TEST_F(AnimatorTest, ParametersOfStatesExistAndUnknownOnesAreRefused) {
    ASSERT_TRUE(Load()) << FirstError();
    Animator& a = Anim();
    EXPECT_TRUE(a.HasParameter("Pose"));
    // "Wave" is missing from the figure's parameter list; a state that uses it is enough to create
    // it, with value 0.
    EXPECT_TRUE(a.HasParameter("Wave")) << "named by a state only";
    EXPECT_EQ(a.GetInteger("Wave"), 0);

    // The first state that matches wins: "Wave" shows only while "Pose" matches none.
    a.SetInteger("Wave", 1);
    // Ten frames are one more than a blend needs, so a wrong switch would show in full.
    Frames(10);
    EXPECT_EQ(a.states[a.currentState()].name, "Rest");
    // No state asks for Pose 7, which leaves Wave as the only match.
    a.SetInteger("Pose", 7);
    Frames(10);
    EXPECT_EQ(a.states[a.currentState()].name, "Wave");
    Transform& hand = engine.scene().Find("F0/Arm/Hand")->transform();
    EXPECT_NEAR(hand.localEulerAngles().y, 45, 0.1);

    // No state matches: the parts stay where they stand.
    a.SetInteger("Wave", 0);
    Vector3 arm = Arm().localPosition();
    Frames(10);
    // With no match the index is -1, so it must not be used to look into states here.
    EXPECT_EQ(a.currentState(), -1);
    ExpectNear(Arm().localPosition(), arm, "left as it was");
    EXPECT_NEAR(hand.localEulerAngles().y, 45, 0.1);

    a.SetInteger("Speed", 3);
    // The second call with the same unknown name checks that the warning isn't repeated. Neither
    // call creates the parameter, and reading it gives 0.
    a.SetInteger("Speed", 4);
    EXPECT_FALSE(a.HasParameter("Speed"));
    EXPECT_EQ(a.GetInteger("Speed"), 0);
    int warnings = 0;
    for (const auto& l : engine.log().lines())
        warnings += l.level == Log::Level::Warning &&
                    l.text.find("no parameter \"Speed\"") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "one warning per name";
}

// The targets in the template are relative paths such as "./Arm", so each Animator has to find the
// arm under its own object. Local positions are compared, which keeps the spacing between the
// copies out of the numbers.
TEST_F(AnimatorTest, EachCopyOfATemplatePosesItsOwnParts) {
    ASSERT_TRUE(Load(2)) << FirstError();
    Anim(1).SetInteger("Pose", 1);
    Frames(10);
    ExpectNear(Arm(0).localPosition(), {0.3f, 1, 0}, "the first copy stays at rest");
    ExpectNear(Arm(1).localPosition(), {0.3f, 1.6f, 0}, "the second is raised");
}

TEST_F(AnimatorTest, AStateWithoutItsParameterFailsTheLoad) {
    // A good scene has to be running first, so that there is one to keep when the bad load fails.
    ASSERT_TRUE(Load()) << FirstError();
    auto f = assets.Write("bad.json", R"({ "name": "Bad", "objects": [{ "name": "F",
      "components": [{ "type": "Animator",
        "states": [{ "name": "Idle", "value": 0, "parts": [] }] }] }] })");
    engine.log().Clear();
    engine.LoadSceneFile(f.string());
    engine.ApplyPendingSceneLoad();
    EXPECT_EQ(engine.scene().name(), "Poses") << "the running scene stays";
    // The message has to name both the file and the state, so that whoever wrote the scene can
    // find the mistake.
    std::string error = FirstError();
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find("state \"Idle\" names no parameter"), std::string::npos) << error;
}

}  // namespace
