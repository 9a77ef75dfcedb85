/*
 * Builds small canvases as JSON, loads them through scenario scripts and compares what `expect
 * layout` reports with the expected wording. An empty string means no problem was found. Button,
 * Label and Captioned each write one object, the tests join these with commas, and Scene wraps
 * them in a canvas. The first test covers the kinds of problem on one canvas; the second covers
 * screen sizes and several roots.
 */
#include "ScriptFixture.h"

namespace {

// A canvas of buttons and labels placed by a test; every rectangle is in
// reference units round the centre of a 1280 x 720 screen.
std::string Scene(const std::string& children) {
    // The children go in unchanged, so the caller supplies the commas between them.
    return R"({"name": "Layout", "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
               "children": [)" +
           children + "]}]}";
}

// The position is the button's centre. The optional label is anchored to all four corners with no
// extra size, so its box equals the button's, and with wrapping off a long text runs out at the
// sides.
std::string Button(const std::string& name, int x, int y, int w, int h,
                   const std::string& label = "", int font = 20) {
    std::string kids;
    if (!label.empty())
        kids =
            R"(, "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                   "sizeDelta": [0, 0]}, "components": [{"type": "Text", "text": ")" +
            label + R"(", "fontSize": )" + std::to_string(font) +
            R"(, "alignment": "MiddleCenter", "wrapping": false}]}])";
    return R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [)" + std::to_string(x) +
           ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
           std::to_string(h) + R"(]}, "components": [{"type": "Image"}, {"type": "Button"}])" +
           kids + "}";
}

std::string Label(const std::string& name, int x, int y, int w, int h, const std::string& text,
                  const std::string& align = "MiddleCenter") {
    return R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [)" + std::to_string(x) +
           ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
           std::to_string(h) + R"(]}, "components": [{"type": "Text", "text": ")" + text +
           R"(", "fontSize": 24, "alignment": ")" + align + R"("}]})";
}

// A round button of 60 with a caption under it, wider than the button.
std::string Captioned(const std::string& name, int x, const std::string& caption) {
    // The caption's centre lies 45 below the button's and it is 24 high, so it spans -57 to -33
    // and stays clear of its own button, which ends at -30.
    return R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [)" + std::to_string(x) +
           R"(, 0], "sizeDelta": [60, 60]}, "components": [{"type": "Image"}, {"type": "Button"}],
           "children": [{"name": "Caption", "rect": {"anchoredPosition": [0, -45],
             "sizeDelta": [160, 24]}, "components": [{"type": "Text", "text": ")" +
           caption + R"(", "fontSize": 18, "alignment": "MiddleCenter", "wrapping": false}]}]})";
}

class LayoutChecksTest : public apptest::ScriptFixture {};

TEST_F(LayoutChecksTest, TheCheckNamesOverlapsTextsThatDoNotFitAndWhatLeavesTheScreen) {
    // `problems` is the exact text of the report, empty where the layout must pass. Play at -50
    // and Quit at 100, both 200 wide, cover -150 to 50 and 0 to 200 and so share 50 units; moved
    // to -100 and 100 they meet only at 0. Next at 600 reaches 660, past the right edge at 640.
    // Round buttons at -45 and 45 leave a gap of 30, but their captions meet; at -90 and 90 even
    // the 160-wide caption boxes stay 20 apart.
    struct Case {
        const char* what;
        std::string children;
        std::string problems;
    } cases[] = {
        {"apart, labels inside their buttons",
         Button("Play", -200, 0, 200, 80, "PLAY") + "," + Button("Quit", 200, 0, 200, 80, "Quit"),
         ""},
        {"two buttons sharing screen",
         Button("Play", -50, 0, 200, 80) + "," + Button("Quit", 100, 0, 200, 80),
         "Canvas/Play overlaps Canvas/Quit"},
        {"edges touching are no overlap",
         Button("Play", -100, 0, 200, 80) + "," + Button("Quit", 100, 0, 200, 80), ""},
        {"a label too long for its button",
         Button("Play", 0, 0, 120, 60, "Play the whole championship now", 24),
         "Canvas/Play/Label: the text does not fit"},
        {"a text over a button",
         Label("Title", 0, 30, 400, 60, "WAKERACE") + "," + Button("Play", 0, 0, 200, 60),
         "Canvas/Title overlaps Canvas/Play"},
        // The label's box reaches over the button; its left-aligned word does not.
        {"a wide box whose text stays clear",
         Label("Cash", 0, 0, 800, 40, "Cash: 0", "MiddleLeft") + "," +
             Button("Buy", 300, 0, 120, 40),
         ""},
        {"past the right edge", Button("Next", 600, 0, 120, 60), "Canvas/Next is off screen"},
        // Captions under two round buttons run into each other although the buttons do not.
        {"a button's caption reaching its neighbour's",
         Captioned("Rate", -45, "Rate the game") + "," + Captioned("More", 45, "More games"),
         "Canvas/Rate overlaps Canvas/More"},
        {"captions clear of each other",
         Captioned("Rate", -90, "Rate") + "," + Captioned("More", 90, "More"), ""},
        {"hidden objects do not count",
         Button("Play", 0, 0, 200, 80) + "," +
             R"({"name": "Hidden", "active": false, "rect": {"sizeDelta": [200, 80]},
                 "components": [{"type": "Image"}, {"type": "Button"}]})",
         ""},
    };
    for (const Case& c : cases) {
        const std::string scene = Write("layout.json", Scene(c.children));
        // Quote turns the path and the expected report into script words, so spaces in either do
        // not split them.
        std::string script = "load " + app::ScriptLexer::Quote(scene) +
                             "\nexpect layout @Canvas == " + app::ScriptLexer::Quote(c.problems) +
                             "\n";
        EXPECT_EQ(RunScript(script), 0) << c.what << "\n" << Printed();
    }
}

TEST_F(LayoutChecksTest, TheScreenSizeComesFromTheCommandLineOrTheScript) {
    // Centred on 640 and 60 wide, the button spans 610 to 670 and crosses the right edge of a
    // 1280-wide screen. On 2340x1080 the same button fits, which shows that the layout is judged
    // again after the `screen` line.
    const std::string scene = Write("wide.json", Scene(Button("Next", 640, 0, 60, 60)));
    const std::string script = "load " + app::ScriptLexer::Quote(scene) +
                               "\nexpect screen == 1280x720\n"
                               "expect layout @Canvas == \"Canvas/Next is off screen\"\n"
                               "screen 2340x1080\n"
                               "expect screen == 2340x1080\n"
                               "expect layout @Canvas == \"\"\n";
    EXPECT_EQ(RunScript(script), 0) << Printed();
    app::ScriptOptions wide;
    // With no `screen` line in the script, the size given in the options is the one it sees.
    wide.width = 1920;
    wide.height = 1080;
    EXPECT_EQ(Run({Write("size.scenario", "expect screen == 1920x1080\n")}, wide), 0) << Printed();
    // Several roots: what one holds may run into what another does (a banner over a menu).
    const std::string two = Write("two.json", R"({"name": "Two", "objects": [
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
                                                  Button("Play", 0, 0, 200, 80) + R"(]},
            {"name": "Ads", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [)" +
                                                  Button("Banner", 0, 30, 320, 50) + "]}]}");
    // Canvas alone reports nothing, and naming Ads as well brings out the collision. A root that
    // does not exist gives null, which keeps a mistyped name from passing as an empty report. Once
    // Play is inactive, the banner has nothing left to run into.
    EXPECT_EQ(RunScript("load " + app::ScriptLexer::Quote(two) +
                        "\nexpect layout @Canvas == \"\"\n"
                        "expect layout @Canvas @Ads == \"Canvas/Play overlaps Ads/Banner\"\n"
                        "expect layout @Canvas @Nothing == null\n"
                        // As an obstacle the banner's own layout is not judged, only what
                        // runs into it.
                        "expect layout @Canvas with @Ads == \"Canvas/Play overlaps Ads/Banner\"\n"
                        "activate @Canvas/Play false\n"
                        "expect layout @Canvas with @Ads == \"\"\n"
                        "expect layout @Ads == \"\"\n"),
              0)
        << Printed();
    // A size without a height is an error in the script, so the status is 2 and not the 1 of a
    // failed expectation.
    EXPECT_EQ(RunScript("screen 1280\n"), 2);
    EXPECT_NE(err.str().find("screen needs WxH"), std::string::npos) << Printed();
}

}  // namespace
