// Every scene of both shipped builds loads by index and by name without an error.
#include <gtest/gtest.h>

#include "app/GameSetup.h"

namespace {

class BuildSmokeTest : public ::testing::TestWithParam<const char*> {};

// Joins the error lines into one string, so a comparison with "" prints them when it fails.
std::string Errors(const engine::Log& log) {
    std::string out;
    for (const auto& line : log.lines())
        if (line.level == engine::Log::Level::Error) out += line.text + "\n";
    return out;
}

TEST_P(BuildSmokeTest, EverySceneLoadsByIndexAndByName) {
    engine::EngineOptions options;
    options.build = GetParam();
    auto engine = app::CreateGameEngine(options);
    const auto scenes = engine->buildScenes();
    // An empty list would let the loop below pass without checking a scene.
    ASSERT_FALSE(scenes.empty()) << Errors(engine->log());
    for (size_t i = 0; i < scenes.size(); ++i) {
        // Emptying the log ties the errors found below to this scene.
        engine->log().Clear();
        ASSERT_TRUE(engine->LoadScene(static_cast<int>(i)));
        engine->Step();
        EXPECT_EQ(engine->scene().name(), scenes[i].name);
        EXPECT_EQ(engine->scene().buildIndex(), static_cast<int>(i));
        // Further steps bring out errors that scripts raise only once the scene is running.
        for (int f = 0; f < 10; ++f) engine->Step();
        EXPECT_EQ(Errors(engine->log()), "") << scenes[i].file;

        ASSERT_TRUE(engine->LoadScene(scenes[i].name));
        engine->Step();
        // The name must lead back to the same index, so two scenes of a build cannot share one.
        EXPECT_EQ(engine->scene().buildIndex(), static_cast<int>(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, BuildSmokeTest, ::testing::Values("circuit", "rings"));

}  // namespace
