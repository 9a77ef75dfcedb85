/*
 * Checks a selector of three positions that latches the kit's touch buttons, and a propeller that
 * turns by those latches. Hud builds the buttons and images, and AccelerateControl finds them.
 * Each operation lets go of two buttons, holds the third and then swaps the images.
 * RotatingPlayerCarTyre finds the selector in turn and rotates by a fixed step each frame. Most
 * checks compare the text from State, with three marks for the buttons and three for the images.
 */
#include "CraftFixture.h"
#include "game/craft/AccelerateControl.h"
#include "game/craft/RotatingPlayerCarTyre.h"
#include "kit/KitControls.h"

namespace crafttest {
namespace {

class AccelerateControlTest : public CraftTest {
  protected:
    AccelerateControl& Selector() {
        return *engine->scene().CreateObject("Selector")->AddComponent<AccelerateControl>();
    }
    /// "G B H" for the three buttons held or not, then the shown image: "G-- F".
    std::string State() {
        std::string s;
        for (auto [name, letter] : {std::pair{"Gas", 'G'}, {"Brake", 'B'}, {"Handbrake", 'H'}}) {
            kit::TouchButton* b = Touch(name);
            // A missing object gives '?', which keeps it apart from '-' for a button let go or an
            // image hidden. With the gas held and no ForwardImage, for example, the text begins
            // "G-- ?".
            s += b ? (b->pressing ? letter : '-') : '?';
        }
        s += ' ';
        for (auto [name, letter] :
             {std::pair{"ForwardImage", 'F'}, {"ReverseImage", 'R'}, {"NeutralImage", 'N'}}) {
            GameObject* o = Controls(name);
            s += o ? (o->activeSelf() ? letter : '-') : '?';
        }
        return s;
    }
};

// Runs the operation for a position by its name in the tables. Neutral goes to Brake(), which
// holds the handbrake and lets go of the brake button.
void Do(AccelerateControl& c, const std::string& op) {
    // Called directly, not through member pointers (UBSan misreads those calls).
    if (op == "Forward") c.Accelerator();
    if (op == "Reverse") c.Reverse();
    if (op == "Neutral") c.Brake();
}

TEST_F(AccelerateControlTest, EachPositionLatchesOneKitButtonAndShowsItsImage) {
    Hud();
    AccelerateControl& c = Selector();
    EXPECT_EQ(c.gobgasbtn.get(), Touch("Gas"));
    EXPECT_EQ(c.gobHandBrake.get(), Touch("Handbrake"));
    EXPECT_EQ(c.NeutralImageBtn.get(), Controls("NeutralImage"));
    struct Case {
        const char* op;
        const char* state;
    } cases[] = {{"Forward", "G-- F--"}, {"Reverse", "-B- -R-"}, {"Neutral", "--H --N"},
                 {"Forward", "G-- F--"}, {"Neutral", "--H --N"}, {"Reverse", "-B- -R-"}};
    // The selector is not reset between rows, so the table walks through five of the six changes
    // of position. The sixth, from Reverse to Forward, follows after the loop.
    for (const Case& k : cases) {
        Do(c, k.op);
        EXPECT_EQ(State(), k.state) << k.op;
        engine->Step();
        EXPECT_EQ(State(), k.state) << k.op << ": the latch holds without a finger";
    }
    // What the kit's vehicles read: after Reverse, Forward leaves the brake free.
    auto& kit = *kit::KitControls::Of(*engine);
    c.Accelerator();
    EXPECT_TRUE(kit.Pressing(kit::TouchRole::Gas));
    EXPECT_FALSE(kit.Pressing(kit::TouchRole::Brake));
    EXPECT_FALSE(kit.Pressing(kit::TouchRole::Handbrake));
}

TEST_F(AccelerateControlTest, AFingerLiftedFromTheLatchedButtonEndsTheLatch) {
    Hud();
    AccelerateControl& c = Selector();
    engine->Step();
    c.Accelerator();
    // A finger on the latched button changes nothing at first. Lifting it makes the kit clear the
    // button, while the image stays because the selector alone changes that.
    Down(Controls("Gas"));
    engine->Step();
    EXPECT_EQ(State(), "G-- F--");
    Up(Controls("Gas"));
    engine->Step();
    EXPECT_EQ(State(), "--- F--") << "the kit let go; the Forward image stays";

    // A disabled button lets go too.
    c.Reverse();
    // Deactivating the button clears its latch, and activating it again does not bring the latch
    // back.
    Controls("Brake")->SetActive(false);
    Controls("Brake")->SetActive(true);
    EXPECT_EQ(State(), "--- -R-");
}

TEST_F(AccelerateControlTest, AnOperationStopsAtItsFirstEmptyField) {
    // Each starts as Reverse leaves it: the brake held, the Reverse image shown.
    struct Case {
        const char* missing;
        const char* op;
        const char* state;
    } cases[] = {
        // Forward lets go of the brake and the handbrake before it takes the gas.
        {"Gas", "Forward", "?-- -R-"},          {"Handbrake", "Forward", "--? -R-"},
        {"Brake", "Forward", "-?- -R-"},        {"ForwardImage", "Forward", "G-- ?R-"},
        {"ReverseImage", "Neutral", "--H -?-"}, {"NeutralImage", "Forward", "G-- F-?"},
        {"NeutralImage", "Neutral", "--H --?"},
    };
    // The state shows how far each operation got. Forward without the handbrake frees the brake
    // and stops before the gas, "--? -R-". Forward without its image has already taken the gas but
    // leaves the Reverse image up, "G-- ?R-".
    for (const Case& k : cases) {
        // The old engine goes before the statics are reset, and a new one is built so that each
        // case has a HUD that lacks just one object.
        engine.reset();
        TypeRegistry::ResetStatics();
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        Hud({k.missing});
        AccelerateControl& c = Selector();
        // The starting state is set by hand, because Reverse itself could stop early at the
        // missing field. The null checks cover the cases where the brake or the Reverse image is
        // the one left out.
        if (kit::TouchButton* brake = Touch("Brake")) brake->pressing = true;
        if (GameObject* image = Controls("ReverseImage")) image->SetActive(true);
        Do(c, k.op);
        EXPECT_EQ(State(), k.state) << "without " << k.missing << ", " << k.op;
    }
}

TEST_F(AccelerateControlTest, ThePropellerTurnsFiftyDegreesAFrameWithTheLatches) {
    // Gas wins when both are held: the last rule gives 50, not 0.
    struct Case {
        bool gas, brake;
        float step;
    } rules[] = {{false, false, 0}, {true, false, 50}, {false, true, -50}, {true, true, 50}};
    for (const Case& r : rules)
        EXPECT_EQ(RotatingPlayerCarTyre::SpinStep(r.gas, r.brake), r.step)
            << "gas " << r.gas << " brake " << r.brake;

    Hud();
    AccelerateControl& c = Selector();
    GameObject* prop = engine->scene().CreateObject("Propeller");
    auto* spin = prop->AddComponent<RotatingPlayerCarTyre>();
    // The propeller has found its selector by the end of the first step.
    engine->Step();
    EXPECT_EQ(spin->AC.get(), &c);
    auto pitch = [&] { return prop->transform().localRotation(); };
    // This angle has no sign, so the checks of direction below compare with an expected rotation
    // instead.
    auto turned = [&](Quaternion before) { return Quaternion::Angle(before, pitch()); };

    c.Accelerator();
    Quaternion q = pitch();
    Frames(1);
    EXPECT_NEAR(turned(q), 50, 0.01);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(50, 0, 0) * q, pitch()), 0, 0.01)
        << "about its own x axis, forward";
    Touch("Brake")->pressing = true;  // the brake held with Forward latched: gas first
    q = pitch();
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(50, 0, 0) * q, pitch()), 0, 0.01);
    c.Reverse();
    q = pitch();
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(-50, 0, 0) * q, pitch()), 0, 0.01);
    c.Brake();
    q = pitch();
    Frames(5);
    EXPECT_NEAR(turned(q), 0, 0.01) << "Neutral: still";
    // Per frame, not per second: the same ten frames turn it as far at any frame time.
    c.Accelerator();
    q = pitch();
    // Ten frames of 50 degrees make 500, a full turn and 140 degrees more. A step scaled by the
    // frame time of 0.1 s would come to 50 in all.
    for (int i = 0; i < 10; ++i) engine->Step(0.1f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(500, 0, 0) * q, pitch()), 0, 0.01);
}

TEST_F(AccelerateControlTest, WithoutASelectorThePropellerStaysStill) {
    Hud();
    // The gas is held, so the propeller stays still for want of a selector and not for want of a
    // pressed button.
    Touch("Gas")->pressing = true;
    GameObject* prop = engine->scene().CreateObject("Propeller");
    auto* spin = prop->AddComponent<RotatingPlayerCarTyre>();
    Frames(3);
    EXPECT_EQ(spin->AC.get(), nullptr);
    EXPECT_NEAR(Quaternion::Angle(prop->transform().localRotation(), Quaternion::identity()), 0,
                1e-4);
}

}  // namespace
}  // namespace crafttest
