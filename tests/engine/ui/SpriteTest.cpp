#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

namespace fs = std::filesystem;

// A PNG signature and IHDR chunk for a picture of the given size; nothing
// after it, as only the header is read headless.
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
}

class SpriteTest : public ::testing::Test {
  protected:
    SpriteTest() : root(fs::temp_directory_path() / ("wr-sprite-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "pics");
        Write("pics/flag.png", PngHeader(64, 32));
        Write("pics/fake.png", "GIF89a, not a PNG at all");
        Write("pics/stub.png", std::string("\x89PNG\r\n\x1a\n", 8));
        RegisterUiTypes();
        EngineOptions o = HeadlessOptions();
        o.assetsDir = root;
        engine = std::make_unique<Engine>(o);
        AddUiServices(*engine);
    }
    ~SpriteTest() override {
        engine.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& rel, const std::string& bytes) {
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }

    fs::path root;
    std::unique_ptr<Engine> engine;
};

TEST_F(SpriteTest, APngLoadsByNameAndReadsItsSizeFromTheHeader) {
    std::string error;
    auto asset = engine->resources().LoadAsset(typeid(Sprite), "pics/flag", error);
    auto sprite = std::dynamic_pointer_cast<Sprite>(asset);
    ASSERT_NE(sprite, nullptr) << error;
    EXPECT_EQ(sprite->assetName(), "pics/flag");
    EXPECT_EQ(sprite->size(), Vector2(64, 32));
}

TEST_F(SpriteTest, AFileThatIsNoPngIsAClearError) {
    std::string error;
    EXPECT_EQ(engine->resources().LoadAsset(typeid(Sprite), "pics/fake", error), nullptr);
    EXPECT_NE(error.find("fake.png: not a PNG file"), std::string::npos) << error;

    // The signature alone passes the load; the size is then unknown, not a crash.
    auto stub = engine->resources().Get<Sprite>("pics/stub");
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub->size(), Vector2(0, 0));
    EXPECT_FALSE(Sprite::ReadPngSize(stub->file(), error).has_value());
    EXPECT_NE(error.find("without an IHDR header"), std::string::npos) << error;
}

TEST_F(SpriteTest, AnImageInASceneFileGetsItsPictureByAssetName) {
    Write("menu.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Flag", "rect": {}, "components": [{"type": "Image", "sprite": "pics/flag"}]}]}]})");
    engine->LoadSceneFile((root / "menu.json").string());
    engine->ApplyPendingSceneLoad();
    GameObject* flag = engine->scene().Find("Canvas/Flag");
    ASSERT_NE(flag, nullptr);
    auto* image = flag->GetComponent<Image>();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->assetName(), "pics/flag");
}

}  // namespace
