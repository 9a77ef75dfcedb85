/*
 * Checks how sprites are found and loaded by asset name, either as a whole PNG or as a named
 * rectangle of an atlas, and how images in scene files receive them. Each test gets a temporary
 * assets directory with small made-up files and a headless engine that reads from it. Names leave
 * out the file extension, and the last part of an atlas sprite's name is its key in the JSON file.
 * Failed loads return null and leave their reason in an error string, which the tests search for
 * the telling part.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

namespace fs = std::filesystem;

// A PNG signature and IHDR chunk for a picture of the given size; nothing
// after it, as only the header is read headless.
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // The length is passed explicitly because a string built from a plain literal would end at the
    // first zero byte. The value 13 counts the chunk's data: 4 bytes of width, 4 of height and the
    // 5 added last.
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers with the highest byte first, so a width of 64 is written as 0, 0, 0, 64.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
}

class SpriteTest : public ::testing::Test {
  protected:
    // The process id in the directory name keeps test processes running side by side out of each
    // other's files. The pictures are written before the engine is created with this directory as
    // its assets.
    SpriteTest() : root(fs::temp_directory_path() / ("wr-sprite-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "pics");
        Write("pics/flag.png", PngHeader(64, 32));
        Write("pics/fake.png", "GIF89a, not a PNG at all");
        Write("pics/stub.png", std::string("\x89PNG\r\n\x1a\n", 8));
        Write("pics/skin.png", PngHeader(100, 50));
        Write("pics/skin.json", R"({"picture": "skin.png", "sprites": {
            "button": {"rect": [10, 20, 40, 30], "border": [8, 6, 12, 4]},
            "dot": {"rect": [0, 0, 10, 10]}}})");
        RegisterUiTypes();
        EngineOptions o = HeadlessOptions();
        o.assetsDir = root;
        engine = std::make_unique<Engine>(o);
        AddUiServices(*engine);
    }
    ~SpriteTest() override {
        // Members are destroyed only after this body has run, so the engine is released by hand
        // before the directory it reads from is deleted.
        engine.reset();
        fs::remove_all(root);
    }
    // Binary mode keeps the line-end bytes in the PNG signature unchanged on platforms that
    // translate them. The stream is a temporary, so the file is closed before the next statement
    // can read it. The folder has to exist already.
    void Write(const std::string& rel, const std::string& bytes) {
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }

    fs::path root;
    std::unique_ptr<Engine> engine;
};

TEST_F(SpriteTest, APngLoadsByNameAndReadsItsSizeFromTheHeader) {
    std::string error;
    auto asset = engine->resources().LoadAsset(typeid(Sprite), "pics/flag", error);
    // LoadAsset returns a general asset pointer, and the cast gives null both for a failed load
    // and for an asset of another type.
    auto sprite = std::dynamic_pointer_cast<Sprite>(asset);
    ASSERT_NE(sprite, nullptr) << error;
    EXPECT_EQ(sprite->assetName(), "pics/flag");
    EXPECT_EQ(sprite->size(), Vector2(64, 32));
}

TEST_F(SpriteTest, AFileThatIsNoPngIsAClearError) {
    std::string error;
    // The content decides, not the extension: this file is called .png but does not start with the
    // signature.
    EXPECT_EQ(engine->resources().LoadAsset(typeid(Sprite), "pics/fake", error), nullptr);
    EXPECT_NE(error.find("fake.png: not a PNG file"), std::string::npos) << error;

    // The signature alone passes the load; the size is then unknown, not a crash.
    auto stub = engine->resources().Get<Sprite>("pics/stub");
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub->size(), Vector2(0, 0));
    // Reading the size directly gives the reason that size() folds into (0, 0).
    EXPECT_FALSE(Sprite::ReadPngSize(stub->file(), error).has_value());
    EXPECT_NE(error.find("without an IHDR header"), std::string::npos) << error;
}

TEST_F(SpriteTest, AnImageInASceneFileGetsItsPictureByAssetName) {
    Write("menu.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Flag", "rect": {}, "components": [{"type": "Image", "sprite": "pics/flag"}]}]}]})");
    engine->LoadSceneFile((root / "menu.json").string());
    // LoadSceneFile leaves the load pending; the new objects can be looked up only after this
    // call.
    engine->ApplyPendingSceneLoad();
    GameObject* flag = engine->scene().Find("Canvas/Flag");
    ASSERT_NE(flag, nullptr);
    auto* image = flag->GetComponent<Image>();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->assetName(), "pics/flag");
}

TEST_F(SpriteTest, AnAtlasSharesOutRectanglesOfOnePictureByName) {
    auto button = engine->resources().Get<Sprite>("pics/skin/button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->assetName(), "pics/skin/button");
    // The file is the picture the atlas names, not the JSON file that describes it.
    EXPECT_EQ(button->file(), root / "pics/skin.png");
    EXPECT_EQ(button->size(), Vector2(40, 30));
    EXPECT_EQ(button->border(), (SpriteBorder{8, 6, 12, 4}));
    // 20 px down from the top of a 50 px picture, 30 high: the bottom 0 to 0.6 in the texture.
    EXPECT_EQ(button->uvRect(), (Rect{0.1f, 0, 0.4f, 0.6f}));
    auto dot = engine->resources().Get<Sprite>("pics/skin/dot");
    ASSERT_NE(dot, nullptr);
    // Atlas rectangles count y from the top and texture coordinates from the bottom: (50 - 0 - 10)
    // / 50 = 0.8, with a height of 10 / 50 = 0.2.
    EXPECT_EQ(dot->uvRect(), (Rect{0, 0.8f, 0.1f, 0.2f}));
    EXPECT_TRUE(dot->border().empty());
    EXPECT_EQ(engine->resources().Get<Sprite>("pics/skin/button"), button) << "loaded once";
    // A whole file is all of its texture.
    EXPECT_EQ(engine->resources().Get<Sprite>("pics/flag")->uvRect(), (Rect{0, 0, 1, 1}));

    std::string error;
    // Two failures are kept apart: an atlas that exists but lacks the name, and a name for which
    // there is neither a file nor an atlas.
    EXPECT_EQ(engine->resources().LoadAsset(typeid(Sprite), "pics/skin/wave", error), nullptr);
    EXPECT_NE(error.find("atlas 'pics/skin' has no sprite 'wave'"), std::string::npos) << error;
    EXPECT_EQ(engine->resources().LoadAsset(typeid(Sprite), "pics/none/wave", error), nullptr);
    EXPECT_NE(error.find("no asset named 'pics/none/wave'"), std::string::npos) << error;
}

TEST_F(SpriteTest, ABadAtlasIsAClearErrorNamingItsLine) {
    struct Case {
        const char* what;
        const char* text;
        const char* error;
    } cases[] = {
        {"rectangle outside",
         "{\"picture\": \"skin.png\", \"sprites\": {\n\"a\": {\"rect\": [90, 0, 20, 10]}}}",
         ":2: sprite 'a': the rectangle does not lie inside the 100x50 picture"},
        {"border wider than the rectangle",
         "{\"picture\": \"skin.png\", \"sprites\": {\"a\": {\"rect\": [0, 0, 20, 10], "
         "\"border\": [12, 0, 12, 0]}}}",
         "sprite 'a': the border does not fit inside the rectangle"},
        {"rect of three numbers",
         "{\"picture\": \"skin.png\", \"sprites\": {\"a\": {\"rect\": [0, 0, 20]}}}",
         "\"rect\" must be [x, y, width, height]"},
        {"picture missing", "{\"picture\": \"gone.png\", \"sprites\": {}}",
         "gone.png: cannot be opened"},
        {"picture not a PNG", "{\"picture\": \"fake.png\", \"sprites\": {}}", "not a PNG file"},
        {"no sprites", "{\"picture\": \"skin.png\"}", "an atlas is an object with"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The text is parsed from memory, so bad.json need not be on disk. Its path still matters:
        // it is named in the messages, and the picture is looked for in its folder.
        EXPECT_EQ(SpriteAtlas::Parse(c.text, root / "pics/bad.json", error), nullptr) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("bad.json:"), std::string::npos) << c.what << ": " << error;
    }
    // Through Resources the broken atlas's own reason reaches the caller of its sprite.
    Write("pics/broken.json", "{\"picture\": \"gone.png\", \"sprites\": {}}");
    std::string error;
    // The caller asks for a sprite and never mentions the picture, so a bare "not found" would
    // hide that the atlas itself failed.
    EXPECT_EQ(engine->resources().LoadAsset(typeid(Sprite), "pics/broken/a", error), nullptr);
    EXPECT_NE(error.find("gone.png: cannot be opened"), std::string::npos) << error;
}

TEST_F(SpriteTest, ASlicedImageInASceneFileTakesAnAtlasSprite) {
    Write("menu.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Play", "rect": {}, "components": [{"type": "Image",
          "sprite": "pics/skin/button", "imageType": "Sliced", "fillCenter": false,
          "pixelsPerUnitMultiplier": 2}]}]}]})");
    engine->LoadSceneFile((root / "menu.json").string());
    engine->ApplyPendingSceneLoad();
    auto* image = engine->scene().Find("Canvas/Play")->GetComponent<Image>();
    ASSERT_NE(image->sprite, nullptr);
    // The border is not in the scene file; it arrives with the sprite from skin.json.
    EXPECT_EQ(image->sprite->border(), (SpriteBorder{8, 6, 12, 4}));
    EXPECT_EQ(image->imageType, ImageType::Sliced);
    EXPECT_FALSE(image->fillCenter);
    EXPECT_EQ(image->pixelsPerUnitMultiplier, 2);
}

}  // namespace
