/*
 * Checks that an image's fill amount stays between 0 and 1, whether it is set from code or read
 * from a scene file. The first test feeds the setter ordinary, out-of-range and non-finite values
 * and then climbs in small steps; the second loads a radial gauge and reads its fields back.
 */
#include <cmath>

#include "engine/EngineTestKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

class ImageFillTest : public UiTest {};

TEST_F(ImageFillTest, TheFillAmountStaysWithinZeroAndOne) {
    Image* image = MakePanel(MakeCanvas("Canvas"), "Gauge")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(image->fillAmount(), 1) << "full until told otherwise";
    struct Case {
        float set, reads;
    } cases[] = {{0.25f, 0.25f}, {0.99f, 0.99f}, {1, 1},        {1.4f, 1},
                 {-0.2f, 0},     {NAN, 0},       {INFINITY, 1}, {-INFINITY, 0}};
    for (const Case& c : cases) {
        image->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.reads) << c.set;
    }
    // A level that climbs in small steps ends at exactly 1, so "full" can be tested with >= 1.
    image->SetFillAmount(0.9f);
    // The sum would reach 1.15 unclamped. It passes 1 after about 40 steps, and the remaining ones
    // must leave it there; hence the exact comparison below.
    for (int i = 0; i < 100; ++i) image->SetFillAmount(image->fillAmount() + 0.0025f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(ImageFillTest, ARadialFillFromASceneFileReadsClamped) {
    enginetest::TempAssets assets;
    auto f = assets.Write("gauge.json", R"({ "name": "Gauge", "objects": [{ "name": "Canvas",
      "rect": {}, "components": [{ "type": "Canvas" }], "children": [{ "name": "Nitro",
        "rect": { "sizeDelta": [118, 118] },
        "components": [{ "type": "Image", "fillMethod": "Radial360", "fillOrigin": 2,
                         "fillAmount": 1.5 }] }] }] })");
    ASSERT_TRUE(engine.LoadSceneFile(f.string()));
    // Loading only queues the scene. Its objects can be found once the pending load is applied.
    engine.ApplyPendingSceneLoad();
    auto* image = engine.scene().Find("Canvas/Nitro")->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image->fillOrigin, 2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1) << "a value past full reads as full";
}

}  // namespace
