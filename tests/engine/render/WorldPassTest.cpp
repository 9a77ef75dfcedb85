#include <stb/stb_image.h>
#include <unistd.h>

#include <fstream>

#include "RenderTestKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/craft/LandingSplash.h"

using namespace engine;
using namespace rendertest;

namespace {

class WorldPassTest : public RenderTest {
  protected:
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// The pixel at (x, y) from the top left of a fresh screenshot, 0..255 per channel.
    std::array<int, 3> PixelAt(int x, int y) {
        std::filesystem::create_directories(dir_);
        const std::filesystem::path file = dir_ / "shot.png";
        std::string error;
        EXPECT_TRUE(renderer->Screenshot(file, error)) << error;
        int w = 0, h = 0, n = 0;
        stbi_uc* data = stbi_load(file.c_str(), &w, &h, &n, 3);
        if (!data || x >= w || y >= h) {
            ADD_FAILURE() << "no pixel " << x << "," << y << " in " << file;
            if (data) stbi_image_free(data);
            return {};
        }
        const stbi_uc* p = data + (static_cast<size_t>(y) * w + x) * 3;
        std::array<int, 3> out{p[0], p[1], p[2]};
        stbi_image_free(data);
        return out;
    }

    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("wr-worldpass-test-" + std::to_string(getpid()));
};

// Surfaces are drawn by shaders made for their kind of material (unlit, matte,
// glossy; opaque or blended): each must still show what its material asks for.
TEST_F(WorldPassTest, EachKindOfSurfaceShowsWhatItsMaterialAsks) {
    Scene& s = engine->scene();
    s.CreateObject("Cam")->AddComponent<Camera>()->clearFlags = CameraClear::SolidColor;
    s.CreateObject("Sun")->AddComponent<Light>();  // shines the way the camera looks
    struct Case {
        const char* name;
        float alpha;
    } rows[] = {{"opaque", 1}, {"blended", 0.99f}};
    struct Kind {
        Color color;
        float specular;
        bool unlit;
    } kinds[] = {{{1, 0, 0, 1}, 0.2f, true}, {{0.5f, 0.5f, 0.5f, 1}, 1, false},
                 {{0.5f, 0.5f, 0.5f, 1}, 0, false}};
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3; ++k) {
            GameObject* o = s.CreateObject(std::string(rows[row].name) + std::to_string(k));
            o->transform().SetPosition({(k - 1) * 3.0f, row == 0 ? 1.5f : -1.5f, 10});
            auto* r = o->AddComponent<MeshRenderer>();
            r->mesh = MeshShape::Sphere;
            r->size = {2, 2, 2};
            Material& m = r->OwnMaterial();
            m.color = kinds[k].color;
            m.color.a = rows[row].alpha;
            m.specular = kinds[k].specular;
            m.unlit = kinds[k].unlit;
        }
    engine->Step();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(rows[row].name);
        // The spheres' middles: 187 pixels apart, 94 above and below the screen's middle.
        const int y = row == 0 ? 360 - 94 : 360 + 94;
        const auto unlit = PixelAt(640 - 187, y);
        const auto glossy = PixelAt(640, y);
        const auto matte = PixelAt(640 + 187, y);
        // Unlit: its colour as it is.
        EXPECT_GE(unlit[0], 250);
        EXPECT_LE(unlit[1], 4);
        EXPECT_LE(unlit[2], 4);
        // The sun's highlight on the glossy one, none on the matte one of the same grey,
        // though the sun lights it (unlit, it would show its 128).
        EXPECT_GE(glossy[1], 235);
        EXPECT_LT(matte[1], 200);
        EXPECT_GT(matte[1], 145);
    }
}

// A scene's load reads the pictures of what is hidden at first (an effect
// switched on mid-race, a panel shown later, a splash copied in on a landing):
// a frame never waits for a file.
TEST_F(WorldPassTest, ALoadReadsThePicturesOfHiddenSurfacesPanelsAndTemplates) {
    std::filesystem::create_directories(dir_);
    for (const char* kind : {"surface", "panel", "template"}) {
        SCOPED_TRACE(kind);
        // A PNG signature passes the loader's check; the rest is not a picture.
        const std::filesystem::path file = dir_ / (std::string(kind) + ".png");
        std::ofstream(file, std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
        auto broken = std::make_shared<Sprite>(file);
        engine->log().Clear();
        Scene& s = engine->scene();
        GameObject* hidden = s.CreateObject(kind);
        auto surface = [&](GameObject& o) {
            auto* r = o.AddComponent<MeshRenderer>();
            r->mesh = MeshShape::Plane;
            r->OwnMaterial().texture = broken;
        };
        if (std::string(kind) == "panel") {
            GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<RectTransform>();
            canvas->AddComponent<Canvas>();
            hidden->transform().SetParent(&canvas->transform());
            hidden->AddComponent<RectTransform>();
            hidden->AddComponent<Image>()->sprite = broken;
            hidden->SetActive(false);
        } else if (std::string(kind) == "template") {
            auto splash = std::make_unique<GameObject>(*engine, "Splash");
            surface(*splash);
            hidden->AddComponent<game::LandingSplash>()->splashPrefab =
                std::make_shared<Template>(std::move(splash));
        } else {
            surface(*hidden);
            hidden->SetActive(false);
        }
        renderer->SceneLoaded(s);
        EXPECT_NE(LastError(*engine).find("cannot decode picture"), std::string::npos)
            << LastError(*engine);
    }
}

}  // namespace
