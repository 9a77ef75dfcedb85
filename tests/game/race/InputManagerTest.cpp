/*
 * Tests which input device the configuration selects and how its scene-wide instance lives and
 * dies. The device tests set an axis or queue a key, run one frame so that the change is noticed,
 * then read the selected device. The instance tests create, destroy or carry over the owning
 * objects and look at the static pointer.
 */
#include <gtest/gtest.h>

#include "DriversFixture.h"
#include "game/race/InputManager.h"
#include "game/race/MobileControlManager.h"

namespace driverstest {
namespace {

TEST_F(DriversTest, ControllerActivitySwitchesToTheControllerAndAKeyPressBack) {
    auto* config = engine->scene().CreateObject("Input")->AddComponent<InputManager>();
    Frames(1);
    EXPECT_EQ(config->inputDevice, InputDevice::Keyboard);
    engine->input().SetAxis("Triggers", 0.2f);
    Frames(1);
    EXPECT_EQ(config->inputDevice, InputDevice::XboxController);
    EXPECT_EQ(LogCount("Switched to Controller input"), 1);

    // The trigger axis still rests at 0.2 here, so the controller counts as active in the same
    // frame as the key press.
    engine->input().QueueKey("W", true);
    Frames(1);
    EXPECT_EQ(config->inputDevice, InputDevice::XboxController)
        << "a key pressed while the controller is active does not switch back";
    // The controller is now quiet, but W went down in an earlier frame. Only a press that is new
    // in the frame switches back, which the S key then supplies.
    engine->input().SetAxis("Triggers", 0);
    Frames(1);
    EXPECT_EQ(config->inputDevice, InputDevice::XboxController) << "a held key is no press";
    engine->input().QueueKey("S", true);
    Frames(1);
    EXPECT_EQ(config->inputDevice, InputDevice::Keyboard);
    EXPECT_EQ(LogCount("Switched to Keyboard input"), 1);

    // The buttons count from 0, so 19 is the last of them.
    engine->input().QueueKey("JoystickButton19", true);
    Frames(1);
    EXPECT_EQ(config->inputDevice, InputDevice::XboxController) << "any of the 20 buttons";
    config->autoDetectInputDevice = false;
    // Releasing the button leaves the controller quiet, so the new A press would select the
    // keyboard if detection were still on.
    engine->input().QueueKey("JoystickButton19", false);
    engine->input().QueueKey("A", true);
    Frames(1);
    EXPECT_EQ(config->inputDevice, InputDevice::XboxController) << "detection off";
}

TEST_F(DriversTest, ControllerButtonsGoByTheEngineNumbering) {
    EXPECT_EQ(InputManager::ControllerButtonKey("A"), "JoystickButton0");
    EXPECT_EQ(InputManager::ControllerButtonKey("B"), "JoystickButton1");
    EXPECT_EQ(InputManager::ControllerButtonKey("Y"), "JoystickButton3");
    EXPECT_EQ(InputManager::ControllerButtonKey("Back"), "JoystickButton6");
    EXPECT_EQ(InputManager::ControllerButtonKey("Start"), "JoystickButton7");
    EXPECT_EQ(InputManager::ControllerButtonKey("RightAnalogueClick"), "JoystickButton9");
    // A name that is already an engine key passes through unchanged.
    EXPECT_EQ(InputManager::ControllerButtonKey("JoystickButton12"), "JoystickButton12");
}

TEST_F(DriversTest, SceneWideInstancesAreClearedWithTheirObjects) {
    GameObject* first = engine->scene().CreateObject("Input");
    auto* older = first->AddComponent<InputManager>();
    GameObject* second = engine->scene().CreateObject("Input2");
    auto* newer = second->AddComponent<InputManager>();
    GameObject* panel = engine->scene().CreateObject("Mobile");
    auto* mobile = panel->AddComponent<MobileControlManager>();
    EXPECT_EQ(InputManager::instance.get(), newer) << "the newest wins";
    EXPECT_EQ(MobileControlManager::instance.get(), mobile);
    (void)older;

    // The older component may clear the shared pointer only if it still points to itself;
    // otherwise the newer one would be lost here.
    engine->Destroy(first);
    Frames(1);
    EXPECT_EQ(InputManager::instance.get(), newer) << "an older one going leaves the newer";
    engine->Destroy(second);
    engine->Destroy(panel);
    Frames(1);
    EXPECT_EQ(InputManager::instance, nullptr);
    EXPECT_EQ(MobileControlManager::instance, nullptr);
}

TEST_F(DriversTest, AKeptInputConfigurationSurvivesTheNextScene) {
    GameObject* o = engine->scene().CreateObject("Input");
    // Kept inactive while the flag is set, so the component finds dontDestroyOnLoad already true
    // when it wakes.
    o->SetActive(false);
    auto* config = o->AddComponent<InputManager>();
    config->dontDestroyOnLoad = true;
    o->SetActive(true);
    LoadFile("race_drivers_loop.json");
    EXPECT_EQ(InputManager::instance.get(), config);
}

}  // namespace
}  // namespace driverstest
