/*
 * Runs scenario scripts on a one-animator scene to check that a state parameter reads and writes
 * like a field of Animator, and that the posed part follows it.
 */
#include "ScriptFixture.h"

namespace {

class AnimatorFieldsTest : public apptest::ScriptFixture {};

TEST_F(AnimatorFieldsTest, AnAnimatorsParametersReadAndWriteAsFields) {
    std::string scene = Write("figure.json", R"({ "name": "Figure", "objects": [{
      "name": "Figure", "children": [{ "name": "Arm" }],
      "components": [{ "type": "Animator", "blendTime": 0.1, "states": [
        { "name": "Down", "parameter": "Pose", "value": 0, "parts": [
            { "target": "./Arm", "localPosition": [0, 1, 0], "localEulerAngles": [0, 0, 0] }] },
        { "name": "Up", "parameter": "Pose", "value": 1, "parts": [
            { "target": "./Arm", "localPosition": [0, 2, 0], "localEulerAngles": [0, 0, 0] }] }
      ] }] }] })");
    // The wait of 0.2 outlasts the blendTime of 0.1, so the arm has fully moved from y 1 to y 2
    // when it is compared.
    EXPECT_EQ(RunScript("load " + app::ScriptLexer::Quote(scene) +
                        "\n"
                        "expect Animator.Pose == 0\n"
                        "expect @Figure/Arm:Transform.localPosition == 0 1 0\n"
                        "set @Figure:Animator.Pose 1\n"
                        "expect Animator.Pose == 1\n"
                        "wait 0.2\n"
                        "expect @Figure/Arm:Transform.localPosition == 0 2 0\n"),
              0)
        << Printed();
    // The script's four expect lines are counted; load, set and wait are not.
    EXPECT_EQ(out.str(), "4 passed, 0 failed\n") << Printed();

    // No state uses a parameter called Speed, so the script ends with status 2 and names the
    // field.
    EXPECT_EQ(
        RunScript("load " + app::ScriptLexer::Quote(scene) + "\nexpect Animator.Speed == 0\n"), 2);
    EXPECT_NE(err.str().find("Animator has no field \"Speed\""), std::string::npos) << Printed();
}

}  // namespace
