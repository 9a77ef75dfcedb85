/*
 * Checks which of four paints a craft ends up wearing after one frame. An opponent picks by a
 * random draw, the player's craft by the number kept in the settings store. Both are built by the
 * same helper with a hull and a fin in an original material, so a part that was not repainted can
 * be told apart.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "TrafficFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/traffic/AIShipTextChange.h"
#include "game/traffic/PlayerTextChange.h"

namespace traffictest {
namespace {

using game::AIShipTextChange;
using Paint = std::shared_ptr<Material>;

class PaintTest : public TrafficTest {
  protected:
    PaintTest() {
        // Each paint is a separate allocation, so comparing the shared pointers is enough to tell
        // which one a part wears.
        for (auto& p : paints) p = std::make_shared<Material>();
    }
    /// A craft with two painted parts and the four paints.
    template <class T>
    T& Craft(const std::string& name) {
        GameObject* craft = Object(name);
        for (const char* part : {"Hull", "Fin"}) {
            auto* r = Object(part, {}, craft)->AddComponent<MeshRenderer>();
            r->SetMaterial(original);
        }
        // One template serves both components because they have the same material fields. These
        // are filled in before a frame runs, as the paint is put on during that frame.
        auto* c = craft->AddComponent<T>();
        c->ThisObjMaterials = {craft->Find("Hull"), craft->Find("Fin")};
        c->MatObj1 = paints[0];
        c->MatObj2 = paints[1];
        c->MatObj3 = paints[2];
        c->MatObj4 = paints[3];
        return *c;
    }
    static const Paint& PaintOf(const Component& c, const char* part) {
        return c.gameObject().Find(part)->GetComponent<MeshRenderer>()->material;
    }

    std::array<Paint, 4> paints;
    Paint original = std::make_shared<Material>();
};

TEST_F(PaintTest, EachDrawStandsForOnePaintOnEveryListedPart) {
    // Five draws share four paints: draws 1 and 2 both give paints[1], which shifts draw 3 to
    // paints[2] and draw 4 to paints[3].
    const int expected[] = {0, 1, 1, 2, 3};
    for (int draw = 0; draw < 5; ++draw) {
        AIShipTextChange& c = Craft<AIShipTextChange>("Opponent" + std::to_string(draw));
        // Replaces the random draw. This holds only while the component draws before its first
        // frame; a draw made during that frame would overwrite the value.
        c.rndcounter = draw;
        Frames(1);
        EXPECT_EQ(PaintOf(c, "Hull"), paints[expected[draw]]) << draw;
        EXPECT_EQ(PaintOf(c, "Fin"), paints[expected[draw]]) << draw;
    }
}

// Over many opponents the second paint comes up twice as often as each other one.
TEST_F(PaintTest, TheSecondPaintIsTwiceAsLikelyAsEachOther) {
    constexpr int kOpponents = 3000;
    std::vector<AIShipTextChange*> all;
    for (int k = 0; k < kOpponents; ++k)
        all.push_back(&Craft<AIShipTextChange>("Opponent" + std::to_string(k)));
    Frames(1);
    std::array<int, 4> counts{};
    for (const AIShipTextChange* c : all)
        for (int m = 0; m < 4; ++m) counts[m] += PaintOf(*c, "Hull") == paints[m];
    // With 3000 craft the standard deviation is about 0.007 for a share of 0.2 and 0.009 for 0.4.
    // The tolerance of 0.03 is more than three of these, yet far too narrow to confuse the two
    // shares.
    const double shares[] = {0.2, 0.4, 0.2, 0.2};
    for (int m = 0; m < 4; ++m)
        EXPECT_NEAR(counts[m] / double(kOpponents), shares[m], 0.03) << "paint " << m + 1;
}

// The player's craft races in the garage's paint; a value the garage never
// writes leaves it as built.
TEST_F(PaintTest, ThePlayersCraftTakesTheGaragesPaint) {
    struct Case {
        int32_t stored;
        int paint;  // index into paints, or -1 for the paint it was built in
    };
    for (Case c :
         {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{0, -1}, Case{5, -1}, Case{-2, -1}}) {
        engine->store().SetInt("PlyerMatSelDB", c.stored);
        game::PlayerTextChange& p =
            Craft<game::PlayerTextChange>("Player" + std::to_string(c.stored));
        Frames(1);
        EXPECT_EQ(p.storedPaint, c.stored);
        // Stored numbers count from 1 and the array from 0, so a stored 4 means paints[3]. The
        // values 0, 5 and -2 lie outside 1 to 4 and keep the original material.
        const Paint& want = c.paint < 0 ? original : paints[static_cast<size_t>(c.paint)];
        EXPECT_EQ(PaintOf(p, "Hull"), want) << c.stored;
        EXPECT_EQ(PaintOf(p, "Fin"), want) << c.stored;
    }
}

}  // namespace
}  // namespace traffictest
