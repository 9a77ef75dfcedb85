/*
 * Checks that glyphs are made while a scene loads, so that its first frames need not make them. A
 * scene file is written to a temporary folder and loaded through the renderer, and the size of the
 * text drawer's atlas is compared before and after drawing. Two further tests take the parts
 * singly: gathering a scene's characters, and preparing them in an atlas with the same packing as
 * making them on use.
 */
#include <unistd.h>

#include <fstream>

#include "RenderTestKit.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/SceneGlyphs.h"
#include "engine/render/TextDrawer.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace rendertest;

namespace {

// A menu as the game has them: a label shown now, a panel not shown yet, and
// a component holding the Chinese wording it puts on its label when enabled.
constexpr const char* kMenu = R"({ "name": "Warm", "objects": [
  { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Title", "rect": { "sizeDelta": [600, 100] }, "components": [
      { "type": "Text", "text": "Wake Go", "fontSize": 40 },
      { "type": "LanguageText", "Englishtext": "Wake Go", "Chinesetext": "水上竞速" } ] },
    { "name": "Options", "active": false, "rect": {}, "children": [
      { "name": "Label", "rect": { "sizeDelta": [300, 60] }, "components": [
        { "type": "Text", "text": "设置 Sound" } ] } ] } ] } ] })";

class GlyphWarmupTest : public RenderTest {
  protected:
    void TearDown() override {
        // The error code overload does not throw, so a test that wrote no file can still be torn
        // down.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path Write(const char* text) {
        std::filesystem::create_directories(dir_);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(dir_ / "warm.json") << text;
        return dir_ / "warm.json";
    }
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("wr-glyph-test-" + std::to_string(getpid()));
};

TEST_F(GlyphWarmupTest, AScenesTextsAndTheHudDigitsAreMadeWhenItLoadsNotInItsFirstFrame) {
    ASSERT_TRUE(Load(Write(kMenu))) << LastError(*engine);
    const TextDrawer* text = renderer->text();
    ASSERT_NE(text, nullptr);
    // The characters come from the shown label, the inactive panel's label and the Chinese wording
    // held by the LanguageText component, plus the HUD's own set.
    for (char32_t c : std::u32string(U"WakeGo水上竞速设置Sound") + std::u32string(kHudCharacters))
        EXPECT_TRUE(text->atlas().Has(c)) << "U+" << std::hex << static_cast<uint32_t>(c);

    const size_t made = text->atlas().size();
    engine->scene().Find("Canvas/Options")->SetActive(true);
    // Showing the panel, then stepping and drawing, would add glyphs here if loading had skipped
    // inactive objects.
    engine->Step();
    renderer->DrawFrame();
    EXPECT_EQ(text->atlas().size(), made) << "the first frames make no glyph";

    // A text changed at run time to characters no scene had makes them when drawn.
    engine->scene().Find("Canvas/Title")->GetComponent<Text>()->text = "新纪录";
    renderer->DrawFrame();
    EXPECT_EQ(text->atlas().size(), made + 3);
}

TEST(SceneCharactersTest, EveryTextFieldOfEveryObjectOnceWithoutBlanks) {
    auto engine = MakeEngine();
    GameObject* hidden = engine->scene().CreateObject("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Text>()->text = "ba\n去 a";
    engine->scene().CreateObject("Label", hidden)->AddComponent<Text>()->text = "去！";
    // The result is in code point order, not order of appearance: \"ba\" comes out as \"ab\". The
    // line break and space are dropped, the repeated 去 is kept once, and the text below an
    // inactive parent counts too.
    EXPECT_EQ(SceneCharacters(engine->scene()), U"ab去！");
}

TEST(GlyphAtlasPrepareTest, MakingGlyphsAheadPacksThemAsMakingThemOnUseDoes) {
    std::string why;
    auto font = Font::OpenDefault(std::filesystem::path(WR_SOURCE_DIR) / "assets", why);
    ASSERT_NE(font, nullptr) << why;
    const std::u32string text = U"Lap 1/3 位置水上竞速开始车库设置成就免费现金 Go!";
    GlyphAtlas ahead(*font), onUse(*font);
    // The 27 include the space once, while the second 置 adds nothing.
    EXPECT_EQ(ahead.Prepare(text), 27u) << "each new character once";
    EXPECT_EQ(ahead.Prepare(text), 0u);
    // Asks in the same text order as Prepare received, since the place a glyph gets depends on
    // what was packed before it.
    for (char32_t c : text) onUse.Get(c);
    for (char32_t c : text) {
        const GlyphAtlas::Entry &a = ahead.Get(c), &b = onUse.Get(c);
        EXPECT_EQ(std::tie(a.page, a.x, a.y, a.width, a.height),
                  std::tie(b.page, b.x, b.y, b.width, b.height));
    }
    ASSERT_EQ(ahead.pages().size(), onUse.pages().size());
    // Compared inside EXPECT_TRUE so that a failure does not print a whole page of pixels.
    EXPECT_TRUE(ahead.pages()[0].pixels == onUse.pages()[0].pixels);
}

}  // namespace
