#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "RenderTestKit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace rendertest;

namespace {

const std::filesystem::path kScenes = std::filesystem::path(WR_SOURCE_DIR) / "tests/scenes";

/// A decoded screenshot, rows top first as in the file.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    Color At(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    /// Pixels within `tolerance` of a colour inside a rectangle (top-left origin).
    int CountNear(Color c, int x0, int y0, int x1, int y1, float tolerance = 0.12f) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color p = At(x, y);
                if (std::fabs(p.r - c.r) < tolerance && std::fabs(p.g - c.g) < tolerance &&
                    std::fabs(p.b - c.b) < tolerance)
                    ++n;
            }
        return n;
    }
};

class ScreenshotTest : public RenderTest {
  protected:
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Picture Shoot(const char* name) {
        std::filesystem::path file = dir_ / name;
        std::string error;
        EXPECT_TRUE(renderer->Screenshot(file, error)) << error;
        return Read(file);
    }
    static Picture Read(const std::filesystem::path& file) {
        Picture pic;
        int channels = 0;
        stbi_uc* data = stbi_load(file.c_str(), &pic.width, &pic.height, &channels, 3);
        if (!data) {
            ADD_FAILURE() << "the screenshot " << file << " is not a PNG";
            return pic;
        }
        pic.rgb.assign(data, data + static_cast<size_t>(pic.width) * pic.height * 3);
        stbi_image_free(data);
        return pic;
    }

    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("wr-render-test-" + std::to_string(getpid()));
};

TEST_F(ScreenshotTest, BayShowsSkyWaterCraftAndTheHudLabels) {
    ASSERT_TRUE(Load(kScenes / "harbour.json")) << LastError(*engine);
    Picture shot = Shoot("harbour.png");
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_EQ(LastError(*engine), "") << "no load, texture or OpenGL errors";
    Color sky = shot.At(900, 60), water = shot.At(300, 600);
    EXPECT_GT(sky.b, sky.r + 0.2f) << "the sky is blue";
    EXPECT_GT(water.b, water.r) << "the water is blue too";
    EXPECT_LT(water.r + water.g + water.b, sky.r + sky.g + sky.b) << "and darker than the sky";
    EXPECT_GT(shot.CountNear({0.86f, 0.12f, 0.10f, 1}, 480, 330, 800, 560, 0.25f), 300)
        << "the red craft is in the middle";

    // The label "位置 1/5" is yellow on a dark box at the top left.
    const Color labelColour{1, 0.85f, 0.2f, 1};
    int withText = shot.CountNear(labelColour, 24, 20, 344, 90);
    EXPECT_GT(withText, 400);
    engine->scene().Find("HudCanvas/Position/Label")->GetComponent<Text>()->text = "";
    Picture blank = Shoot("harbour-blank.png");
    EXPECT_LT(blank.CountNear(labelColour, 24, 20, 344, 90), withText / 20);
}

TEST_F(ScreenshotTest, WithoutACameraTheCanvasesStillDraw) {
    auto scene = dir_ / "ui-only.json";
    std::filesystem::create_directories(dir_);
    std::ofstream(scene) << R"({ "name": "UiOnly", "objects": [
      { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Panel", "rect": { "sizeDelta": [400, 200] },
          "components": [ { "type": "Image", "color": [0, 1, 0, 1] } ] } ] } ] })";
    ASSERT_TRUE(Load(scene)) << LastError(*engine);
    Picture shot = Shoot("ui-only.png");
    // 400 x 200 canvas units in the middle of a 1280 x 720 screen.
    EXPECT_GT(shot.CountNear({0, 1, 0, 1}, 440, 260, 840, 460, 0.05f), 400 * 200 * 95 / 100);
    EXPECT_EQ(shot.CountNear({0, 1, 0, 1}, 0, 0, 430, 720, 0.05f), 0);
}

TEST_F(ScreenshotTest, ATurnedElementIsDrawnTurnedWithItsChildren) {
    auto scene = dir_ / "turned.json";
    std::filesystem::create_directories(dir_);
    // A steering wheel's bar, a quarter turn from level, with a red cap on its right end.
    std::ofstream(scene) << R"({ "name": "Turned", "objects": [
      { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Wheel", "rect": { "sizeDelta": [400, 40] }, "rotation": [0, 0, -90],
          "components": [ { "type": "Image", "color": [0, 1, 0, 1] } ], "children": [
          { "name": "Cap", "rect": { "anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
              "sizeDelta": [40, 40] },
            "components": [ { "type": "Image", "color": [1, 0, 0, 1] } ] } ] } ] } ] })";
    ASSERT_TRUE(Load(scene)) << LastError(*engine);
    Picture shot = Shoot("turned.png");
    const Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    // Turned clockwise: the bar stands upright, its right end now at the bottom.
    EXPECT_GT(shot.CountNear(green, 622, 180, 658, 520, 0.05f), 36 * 340 * 95 / 100);
    EXPECT_EQ(shot.CountNear(green, 0, 0, 600, 720, 0.05f), 0) << "nothing left of the upright bar";
    EXPECT_GT(shot.CountNear(red, 622, 542, 658, 578, 0.05f), 36 * 36 * 95 / 100)
        << "the cap went round with its parent";
}

TEST_F(ScreenshotTest, TheUiScalesFromTheReferenceSizeToTheWindow) {
    // A second engine with a window half the reference size.
    auto small = MakeEngine({}, false);
    WindowOptions o;
    o.width = 640;
    o.height = 360;
    o.drawEveryFrame = false;
    std::string error;
    Renderer* r = AddWindowRenderer(*small, o, error);
    ASSERT_NE(r, nullptr) << error;
    ASSERT_TRUE(small->LoadSceneFile((kScenes / "harbour.json").string()));
    small->ApplyPendingSceneLoad();
    small->Step();
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(r->Screenshot(dir_ / "small.png", error)) << error;
    Picture shot = Read(dir_ / "small.png");
    ASSERT_EQ(shot.width, 640);
    // The orange menu button: 24, 24 from the lower left, 220 x 64 units, at half scale.
    EXPECT_GT(shot.CountNear({0.95f, 0.35f, 0.1f, 1}, 14, 360 - 42, 24, 360 - 14, 0.08f), 200);
    EXPECT_EQ(shot.CountNear({0.95f, 0.35f, 0.1f, 1}, 140, 360 - 42, 200, 360 - 14, 0.08f), 0)
        << "nothing of it past its scaled right edge (122)";
}

TEST_F(ScreenshotTest, PicturesShowTheRightWayUpAndTinted) {
    // 8 x 8 pixels in four blocks, rows top first as in every PNG: red green / blue white.
    std::filesystem::create_directories(dir_);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool right = x >= 4, bottom = y >= 4;
            uint8_t r = !bottom && !right ? 255 : bottom && right ? 255 : 0;
            uint8_t g = !bottom && right ? 255 : bottom && right ? 255 : 0;
            uint8_t b = bottom ? 255 : 0;
            pixels.insert(pixels.end(), {r, g, b, 255});
        }
    ASSERT_TRUE(stbi_write_png((dir_ / "quad.png").c_str(), 8, 8, 4, pixels.data(), 32));
    ASSERT_TRUE(Load(kScenes / "harbour.json"));
    engine->scene().Find("HudCanvas/Position/Label")->SetActive(false);
    auto* panel = engine->scene().Find("HudCanvas/Position")->GetComponent<Image>();
    panel->sprite = std::make_shared<Sprite>(dir_ / "quad.png");
    panel->color = {1, 1, 1, 1};
    Picture shot = Shoot("quad.png");
    // The panel spans x 24..344 and y 20..90 from the top of the screen.
    const int area = 110 * 20;
    EXPECT_GT(shot.CountNear({1, 0, 0, 1}, 30, 22, 140, 42, 0.1f), area * 9 / 10) << "red top left";
    EXPECT_GT(shot.CountNear({0, 1, 0, 1}, 228, 22, 338, 42, 0.1f), area * 9 / 10)
        << "green top right";
    EXPECT_GT(shot.CountNear({0, 0, 1, 1}, 30, 68, 140, 88, 0.1f), area * 9 / 10)
        << "blue bottom left";
    panel->color = {1, 0, 0, 1};
    Picture tinted = Shoot("quad-tinted.png");
    EXPECT_GT(tinted.CountNear({1, 0, 0, 1}, 228, 68, 338, 88, 0.1f), area * 9 / 10)
        << "a red tint turns the white block red";
    EXPECT_EQ(tinted.CountNear({0, 1, 0, 1}, 228, 22, 338, 42, 0.1f), 0)
        << "and the green one black";
}

TEST_F(ScreenshotTest, AnAtlasSpriteShowsOnlyItsRectangleAndAPressTintsIt) {
    // 16 x 8: the four blocks of the test above on the left, yellow on the right.
    std::filesystem::create_directories(dir_);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            bool right = x >= 4, bottom = y >= 4;
            uint8_t r = !bottom && !right ? 255 : bottom && right ? 255 : 0;
            uint8_t g = !bottom && right ? 255 : bottom && right ? 255 : 0;
            uint8_t b = bottom ? 255 : 0;
            if (x >= 8) r = 255, g = 255, b = 0;
            pixels.insert(pixels.end(), {r, g, b, 255});
        }
    ASSERT_TRUE(stbi_write_png((dir_ / "sheet.png").c_str(), 16, 8, 4, pixels.data(), 64));
    ASSERT_TRUE(Load(kScenes / "harbour.json"));
    engine->scene().Find("HudCanvas/Position/Label")->SetActive(false);
    auto* panel = engine->scene().Find("HudCanvas/Position")->GetComponent<Image>();
    panel->sprite = std::make_shared<Sprite>(dir_ / "sheet.png", Rect{0, 0, 8, 8}, SpriteBorder{});
    panel->color = {1, 1, 1, 1};
    Picture shot = Shoot("sheet.png");
    const int area = 110 * 20;
    EXPECT_GT(shot.CountNear({1, 0, 0, 1}, 30, 22, 140, 42, 0.1f), area * 9 / 10) << "red top left";
    EXPECT_GT(shot.CountNear({0, 1, 0, 1}, 228, 22, 338, 42, 0.1f), area * 9 / 10)
        << "green top right";
    EXPECT_GT(shot.CountNear({0, 0, 1, 1}, 30, 68, 140, 88, 0.1f), area * 9 / 10)
        << "blue bottom left";
    EXPECT_EQ(shot.CountNear({1, 1, 0, 1}, 24, 20, 344, 90, 0.1f), 0) << "none of the rest";
    panel->SetStateTint({1, 0, 0, 1});
    Picture pressed = Shoot("sheet-pressed.png");
    EXPECT_EQ(pressed.CountNear({0, 1, 0, 1}, 228, 22, 338, 42, 0.1f), 0)
        << "the state's tint multiplies in";
    EXPECT_EQ(panel->color, Color::white());
}

TEST_F(ScreenshotTest, ASurfacesTextureMovesWithItsOffset) {
    std::filesystem::create_directories(dir_);
    // Left half red, right half green; rows alike.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.insert(pixels.end(),
                          {uint8_t(x < 4 ? 255 : 0), uint8_t(x < 4 ? 0 : 255), 0, 255});
    ASSERT_TRUE(stbi_write_png((dir_ / "halves.png").c_str(), 8, 8, 4, pixels.data(), 32));
    Scene& s = engine->scene();
    s.CreateObject("Cam")->AddComponent<Camera>()->clearFlags = CameraClear::SolidColor;
    GameObject* wall = s.CreateObject("Wall");
    wall->transform().SetPosition({0, 0, 5});
    wall->transform().SetEulerAngles({-90, 0, 0});  // the plane's face turned to the camera
    auto* r = wall->AddComponent<MeshRenderer>();
    r->mesh = MeshShape::Plane;
    r->size = {4, 1, 4};
    Material& m = r->OwnMaterial();
    m.texture = std::make_shared<Sprite>(dir_ / "halves.png");
    m.unlit = true;
    engine->Step();
    Picture plain = Shoot("halves.png");
    // The wall covers the middle of the screen; its left part is red, its right part green.
    EXPECT_GT(plain.CountNear({1, 0, 0, 1}, 480, 340, 560, 380, 0.1f), 80 * 40 * 9 / 10);
    EXPECT_GT(plain.CountNear({0, 1, 0, 1}, 720, 340, 800, 380, 0.1f), 80 * 40 * 9 / 10);
    m.textureOffset = {0.5f, 0};  // half a repeat: the halves swap over
    Picture moved = Shoot("halves-moved.png");
    EXPECT_GT(moved.CountNear({0, 1, 0, 1}, 480, 340, 560, 380, 0.1f), 80 * 40 * 9 / 10);
    EXPECT_GT(moved.CountNear({1, 0, 0, 1}, 720, 340, 800, 380, 0.1f), 80 * 40 * 9 / 10);
}

// A see-through picture on a blended surface: its clear texels leave what lies behind as it
// was, its half-clear ones mix with it, its solid ones cover it.
TEST_F(ScreenshotTest, ASeeThroughPictureShowsWhatLiesBehindByItsTexelsAlpha) {
    std::filesystem::create_directories(dir_);
    // Red in thirds: clear, half clear, solid.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) pixels.insert(pixels.end(), {255, 0, 0, uint8_t(x / 2 * 127)});
    ASSERT_TRUE(stbi_write_png((dir_ / "thirds.png").c_str(), 6, 6, 4, pixels.data(), 24));
    Scene& s = engine->scene();
    s.CreateObject("Cam")->AddComponent<Camera>()->clearFlags = CameraClear::SolidColor;
    auto plane = [&](const char* name, float z) {
        GameObject* o = s.CreateObject(name);
        o->transform().SetPosition({0, 0, z});
        o->transform().SetEulerAngles({-90, 0, 0});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = MeshShape::Plane;
        r->size = {4, 1, 4};
        Material& m = r->OwnMaterial();
        m.unlit = true;
        return &m;
    };
    plane("Wall", 6)->color = {0, 0, 1, 1};
    Material* veil = plane("Veil", 5);
    veil->texture = std::make_shared<Sprite>(dir_ / "thirds.png");
    veil->color = {1, 1, 1, 0.99f};  // under 1: drawn blended
    engine->Step();
    Picture p = Shoot("thirds.png");
    // The veil spans x 453..827 on screen; sample inside each third, clear of the seams.
    EXPECT_GT(p.CountNear({0, 0, 1, 1}, 470, 350, 500, 370, 0.05f), 30 * 20 * 9 / 10) << "clear";
    EXPECT_GT(p.CountNear({0.5f, 0, 0.5f, 1}, 625, 350, 655, 370, 0.1f), 30 * 20 * 9 / 10)
        << "half clear";
    EXPECT_GT(p.CountNear({1, 0, 0, 1}, 780, 350, 810, 370, 0.05f), 30 * 20 * 9 / 10) << "solid";
}

TEST_F(ScreenshotTest, AnUnreadablePictureIsLoggedAndDrawnPlain) {
    std::filesystem::create_directories(dir_ / "pictures");
    // A PNG signature passes the loader's check; the rest is not a picture.
    std::ofstream(dir_ / "pictures/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
    ASSERT_TRUE(Load(kScenes / "harbour.json"));
    auto sprite = std::make_shared<Sprite>(dir_ / "pictures/broken.png");
    auto* panel = engine->scene().Find("HudCanvas/Menu")->GetComponent<Image>();
    panel->sprite = sprite;
    panel->color = {0, 0, 1, 1};
    Picture shot = Shoot("broken.png");
    EXPECT_NE(LastError(*engine).find("cannot decode picture"), std::string::npos)
        << LastError(*engine);
    // The menu button (24, 24 from the lower left, 220 x 64) is plain blue.
    EXPECT_GT(shot.CountNear({0, 0, 1, 1}, 30, 720 - 84, 60, 720 - 30, 0.05f), 30 * 50);
}

}  // namespace
