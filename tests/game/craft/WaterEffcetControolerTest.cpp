/*
 * Checks which of two child effects a craft shows, spray or ripples. Three things decide it:
 * whether fast driving is held on, whether WaterParticleDisableBool holds both back, and whether
 * the component has a PLayerCol at all. Effects builds the component with the ripples switched
 * off, so their showing up is the component's own doing.
 */
#include "StuntFixture.h"
#include "game/craft/WaterEffcetControoler.h"

namespace stunttest {
namespace {

class WaterEffcetControolerTest : public StuntTest {
  protected:
    WaterEffcetControoler& Effects(PLayerCol* pc) {
        GameObject* craft = pc ? &pc->gameObject() : engine->scene().CreateObject("Craft");
        auto* e = craft->AddComponent<WaterEffcetControoler>();
        e->Speedparticles = engine->scene().CreateObject("Spray", craft);
        e->Stopparticles = engine->scene().CreateObject("Ripples", craft);
        e->Stopparticles->SetActive(false);
        e->PLayerColScript = pc;
        return *e;
    }
};

TEST_F(WaterEffcetControolerTest, SprayWhileSomeCraftDrivesFastRipplesOtherwiseNeitherWhileHeldBack) {
    struct Case {
        bool fastForward;
        bool heldBack;
        bool spray;
        bool ripples;
    };
    PLayerCol& pc = Craft();
    WaterEffcetControoler& e = Effects(&pc);
    // All four combinations run on one component, and the first comes again last, so the spray
    // must also return after being held back.
    for (const Case& c : {Case{true, false, true, false}, Case{false, false, false, true},
                          Case{true, true, false, false}, Case{false, true, false, false},
                          Case{true, false, true, false}}) {
        kit::VehicleController::HoldFastForward(c.fastForward);
        pc.WaterParticleDisableBool = c.heldBack;
        Frames(3);
        EXPECT_EQ(e.Speedparticles->activeSelf(), c.spray) << c.fastForward << c.heldBack;
        EXPECT_EQ(e.Stopparticles->activeSelf(), c.ripples) << c.fastForward << c.heldBack;
    }
}

TEST_F(WaterEffcetControolerTest, StartsOnTheRipplesAndWithoutTheCraftsAirTimeLeavesThemSo) {
    kit::VehicleController::HoldFastForward(true);
    WaterEffcetControoler& e = Effects(nullptr);
    Run(0.5f);
    EXPECT_FALSE(e.Speedparticles->activeSelf());
    EXPECT_TRUE(e.Stopparticles->activeSelf());
    // The ripples are switched off again so that the direct call to Delay has something to show.
    e.Stopparticles->SetActive(false);
    e.Delay();
    EXPECT_TRUE(e.Stopparticles->activeSelf());
}

}  // namespace
}  // namespace stunttest
