// Every race level is a place, not a void, from the player's camera: at the start and
// mid-race, what the level builds round the race (its shore, traffic and water life) fills
// a good share of the view. Each frame is drawn twice, as it is and with only the water,
// the sky, the racers, the race's own furniture (buoys, ramps, crates, arch, stands) and the
// HUD, and the two must differ widely. WR_LEVEL_SHOTS=DIR keeps the pictures.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/RaceSession.h"
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "game/race/Statistics.h"

namespace {

using Pixels = std::vector<unsigned char>;

constexpr float kFrame = 1.0f / 60.0f;
// Of the frame's pixels, what the place adds to the view: the open levels show their islands
// and boats along the horizon (1.5 to 3 %), the walled ones far more; none is 0.
constexpr double kLeastShare = 0.012;

class LevelView : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        // Without a display of its own the test draws offscreen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_TRUE(data_) << error_;
        std::string error;
        engine::EngineOptions o;
        o.headless = false;
        o.dataDir = data_->path();
        engine_ = app::CreateGameEngine(o);
        engine::WindowOptions w;
        w.drawEveryFrame = false;
        w.vsync = false;
        renderer_ = engine::AddWindowRenderer(*engine_, w, error);
        if (!renderer_) GTEST_SKIP() << "no OpenGL here: " << error;
        app::RaceOptions race;
        race.level = std::to_string(GetParam());
        race.seed = static_cast<uint32_t>(GetParam());
        session_ = std::make_unique<app::RaceSession>(race);
        std::ostringstream err;
        ASSERT_TRUE(session_->Prepare(*engine_, err)) << err.str();
    }

    void RunUntil(float seconds) {
        std::ostringstream log;
        while (engine_->time().time() < seconds) {
            engine_->Step(kFrame);
            ASSERT_TRUE(session_->AfterFrame(*engine_, log)) << "the race ended early";
        }
    }

    Pixels Shoot(const std::string& name) {
        renderer_->DrawFrame();
        renderer_->Finish();
        const char* keep = std::getenv("WR_LEVEL_SHOTS");
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : data_->path()) /
                                           (engine_->scene().name() + "-" + name + ".png");
        std::string error;
        EXPECT_TRUE(renderer_->Screenshot(file, error)) << error;
        int w = 0, h = 0, channels = 0;
        unsigned char* rgb = stbi_load(file.c_str(), &w, &h, &channels, 3);
        if (!rgb) return {};
        Pixels out(rgb, rgb + static_cast<size_t>(w) * h * 3);
        stbi_image_free(rgb);
        return out;
    }

    /// The share of the frame's pixels that the level's own meshes change.
    double LevelShare(const std::string& when) {
        const Pixels full = Shoot(when);
        std::vector<engine::MeshRenderer*> hidden;
        for (engine::MeshRenderer* r :
             engine_->scene().FindObjectsOfType<engine::MeshRenderer>(true))
            if (!OnARacer(r->gameObject()) && !RaceFurniture(r->gameObject())) {
                r->SetEnabled(false);
                hidden.push_back(r);
            }
        const Pixels bare = Shoot(when + "-bare");
        for (engine::MeshRenderer* r : hidden) r->SetEnabled(true);
        if (full.empty() || full.size() != bare.size()) return 0;
        size_t changed = 0;
        for (size_t i = 0; i < full.size(); i += 3) {
            int most = 0;
            for (size_t c = 0; c < 3; ++c)
                most = std::max(most, std::abs(full[i + c] - bare[i + c]));
            changed += most > 24;
        }
        return static_cast<double>(changed) / static_cast<double>(full.size() / 3);
    }

    /// The race's own objects that every level has, whatever the place.
    static bool RaceFurniture(const engine::GameObject& o) {
        const engine::GameObject* root = &o;
        while (root->parent()) root = root->parent();
        for (const char* name :
             {"Buoys", "Ramps", "Crates", "FinishArch", "Grandstand", "CheckPointObjects"})
            if (root->name() == name) return true;
        return false;
    }

    static bool OnARacer(const engine::GameObject& o) {
        for (const engine::GameObject* p = &o; p; p = p->parent())
            if (p->GetComponent<game::Statistics>()) return true;
        return false;
    }

    std::string error_;
    std::optional<app::TempDirectory> data_ =
        app::TempDirectory::Create("wakerace-level-view", error_);
    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    std::unique_ptr<app::RaceSession> session_;
};

TEST_P(LevelView, ShowsAPlaceAtTheStartAndMidRace) {
    RunUntil(6);  // the countdown, from the grid
    EXPECT_GE(LevelShare("start"), kLeastShare) << engine_->scene().name() << " at the start";
    RunUntil(50);  // well into the first lap, behind the player's craft
    EXPECT_GE(LevelShare("mid-race"), kLeastShare) << engine_->scene().name() << " mid-race";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelView, ::testing::Range(1, 13),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
