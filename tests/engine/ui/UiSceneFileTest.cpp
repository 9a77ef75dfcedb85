/*
 * Loads scene files into a headless engine and checks the click lists written in them. Each test
 * queues a load, applies it at once, then reads either the UI state after routed clicks or the
 * first logged error. A failed load must leave the previous scene running, which is also how the
 * fixture detects the failure.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

std::string SceneFile(const std::string& name) {
    return std::string(WR_SOURCE_DIR) + "/tests/scenes/" + name;
}

class UiSceneFileTest : public UiTest {
  protected:
    bool Load(const std::string& name) {
        // Clearing first ties FirstError to this load and not to an earlier one.
        engine.log().Clear();
        engine.LoadSceneFile(SceneFile(name));
        engine.ApplyPendingSceneLoad();
        // A failed load keeps the old scene, whose file differs from the requested one.
        return engine.scene().file() == SceneFile(name);
    }
    std::string FirstError() {
        for (const auto& l : engine.log().lines())
            if (l.level == Log::Level::Error) return l.text;
        return "";
    }
};

TEST_F(UiSceneFileTest, ASceneClickListRunsOperationsWithTheirArguments) {
    ASSERT_TRUE(Load("ui_menu.json")) << FirstError();
    auto* volume = engine.scene().Find("Canvas/Volume")->GetComponent<Slider>();
    auto* name = engine.scene().Find("Canvas/Name")->GetComponent<InputField>();
    GameObject* quiet = engine.scene().Find("Canvas/Quiet");
    EXPECT_FLOAT_EQ(volume->value(), 1);
    EXPECT_TRUE(engine.scene().Find("Canvas/Name/Hint")->activeSelf());

    Click(quiet);
    EXPECT_FLOAT_EQ(volume->value(), 0.25f);
    EXPECT_EQ(name->text, "Quiet");
    EXPECT_EQ(engine.scene().Find("Canvas/Name/Text")->GetComponent<Text>()->text, "Quiet");
    EXPECT_FALSE(engine.scene().Find("Canvas/Name/Hint")->activeSelf());

    // Back to 1, so a click that got through the cover would show as 0.25.
    volume->SetValue(1);
    engine.scene().Find("Canvas/Cover")->SetActive(true);
    Click(quiet);
    EXPECT_FLOAT_EQ(volume->value(), 1) << "the cover takes the click";
    EXPECT_EQ(FirstError(), "");
}

TEST_F(UiSceneFileTest, AClickListNamingAMissingOperationFailsTheLoad) {
    ASSERT_TRUE(Load("ui_menu.json"));
    EXPECT_FALSE(Load("ui_bad_click.json"));
    std::string error = FirstError();
    EXPECT_NE(error.find("ui_bad_click.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Slider has no operation 'SetVolume'"), std::string::npos) << error;
    EXPECT_EQ(engine.scene().name(), "UiMenu") << "the running scene stays";
}

}  // namespace
