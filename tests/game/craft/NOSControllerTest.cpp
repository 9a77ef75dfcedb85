/*
 * The tests fit a player's craft, a race manager and the HUD's nitro button around the controller,
 * then tap the button and read the charge, the flames and the craft's velocity. The controller
 * gathers its parts in stages: manager and button when it is created, craft and flames at 3.5 s,
 * the button's listener at 4 s. An accepted tap pushes the craft and starts the drain; at empty
 * the charge turns round and refills. A craft or flames created too late are never picked up, so
 * the order of creation matters throughout.
 */
#include "CraftFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "game/craft/CheckNosBtn.h"
#include "game/craft/NOSController.h"
#include "game/race/ReflectedParts.h"

namespace crafttest {
namespace {

class NOSControllerTest : public CraftTest {
  protected:
    /// The player's craft (tagged "Player", floating free of gravity and drag) with its lit
    /// flames tagged "nos".
    GameObject* Craft(float yaw = 0, float mass = 350) {
        GameObject* craft = engine->scene().CreateObject("Craft");
        craft->SetTag("Player");
        craft->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
        auto* body = craft->AddComponent<Rigidbody>();
        body->mass = mass;
        // Without gravity the velocity stays zero until a boost, so any speed a test reads comes
        // from the nitro.
        body->useGravity = false;
        flames = engine->scene().CreateObject("Flames", craft);
        flames->SetTag("nos");
        return craft;
    }
    NOSController& Nitro() {
        return *engine->scene().CreateObject("Nitro")->AddComponent<NOSController>();
    }
    /// The usual race: HUD, a started race, the craft, the nitro wired (4 s on).
    NOSController& Ready(float yaw = 0, float mass = 350) {
        Hud();
        manager = &Manager(true);
        craft = Craft(yaw, mass);
        // The manager has to exist before this call, because the controller looks for it on
        // creation. The craft only has to be there by 3.5 s.
        NOSController& n = Nitro();
        Run(4.1f);
        return n;
    }
    GameObject* Button() { return Controls("NOSBoat/NOSimage"); }
    Vector3 Velocity() { return craft->GetComponent<Rigidbody>()->velocity; }

    RaceManager* manager = nullptr;
    GameObject* craft = nullptr;
    GameObject* flames = nullptr;
};

TEST_F(NOSControllerTest, ItsPartsAreFoundOnTheirScheduleAndEarlyTapsDoNothing) {
    Hud();
    RaceManager& m = Manager(true);
    craft = Craft();
    NOSController& n = Nitro();
    // No frame has run yet, so these three parts must have been found while the component was
    // being added.
    EXPECT_EQ(n.RaceManagerScript.get(), &m) << "found when created";
    EXPECT_EQ(n.NOSBtn.get(), Button());
    EXPECT_EQ(n.NosImage.get(), NitroFill());
    EXPECT_EQ(NitroFill()->fillAmount(), 1) << "full as the scene gives it";

    Run(3.4f);
    EXPECT_EQ(n.CurrentPlayerVehicle.get(), nullptr);
    EXPECT_EQ(n.carFlames.get(), nullptr);
    // Each tap runs a frame of its own. This one falls at about 3.4 s, before the craft is found,
    // and the next at about 3.6 s, when the craft is known but the button is not yet wired.
    Tap(Button());
    Run(0.2f);  // 3.6 s
    EXPECT_EQ(n.CurrentPlayerVehicle.get(), craft);
    EXPECT_EQ(n.carFlames.get(), flames);
    EXPECT_TRUE(flames->activeSelf()) << "put out only when the button is wired";
    Tap(Button());
    Run(0.2f);  // 3.8 s
    EXPECT_FALSE(n.FillBool) << "taps before 4 s are not heard";
    EXPECT_NEAR(Velocity().magnitude(), 0, 1e-4);

    Run(0.3f);  // 4.1 s
    EXPECT_FALSE(flames->activeSelf());
    Tap(Button());
    EXPECT_TRUE(n.FillBool);
    EXPECT_TRUE(flames->activeSelf());

    // The circuit race's jump push reaches the same parts by their registered names.
    EXPECT_EQ(ReflectedParts::FirstInScene(*engine, "NOSController"), &n);
    EXPECT_EQ(ReflectedParts::GetObject(&n, "carFlames"), flames);
    EXPECT_EQ(ReflectedParts::GetObject(&n, "CurrentPlayerVehicle"), craft);
}

TEST_F(NOSControllerTest, ATapIsTakenOnlyWhenFullNotDrainingAndTheRaceHasStarted) {
    NOSController& n = Ready();
    struct Case {
        const char* what;
        float fill;
        bool started, draining, accepted;
    } cases[] = {
        {"a little short of full", 0.99f, true, false, false},
        {"full", 1.0f, true, false, true},
        {"before the start", 1.0f, false, false, false},
        {"while draining, just after the start", 1.0f, true, true, false},
    };
    for (const Case& c : cases) {
        // One controller serves all the cases, so everything an accepted tap changes is set again
        // here: charge, drain flag, flames and velocity.
        NitroFill()->SetFillAmount(c.fill);
        manager->raceStarted = c.started;
        n.FillBool = c.draining;
        flames->SetActive(false);
        craft->GetComponent<Rigidbody>()->velocity = {};
        Tap(Button());
        // The push shows up in the velocity only after a physics step, so the frame inside the tap
        // is followed by one more.
        Frames(1);
        EXPECT_EQ(flames->activeSelf(), c.accepted) << c.what;
        EXPECT_EQ(Velocity().magnitude() > 1, c.accepted) << c.what;
        // In the draining case the flag is true because the case set it, so it proves nothing
        // there; the dark flames and the missing push show that the tap was refused.
        EXPECT_EQ(n.FillBool, c.accepted || c.draining) << c.what;
        EXPECT_FALSE(n.NosBool) << c.what << ": a request lasts one frame";
    }
}

TEST_F(NOSControllerTest, TheBoostIsAForwardVelocityChangeOf25WhateverTheMass) {
    struct Case {
        float yaw, mass;
    } cases[] = {{0, 350}, {90, 350}, {90, 1}, {-45, 2000}};
    for (const Case& c : cases) {
        engine.reset();
        TypeRegistry::ResetStatics();
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        Ready(c.yaw, c.mass);
        Tap(Button());
        Frames(2);  // the change takes effect at the next physics step
        // The expected speed is 25 for each row. Were the push divided by the mass, the rows with
        // mass 1 and 350 at the same yaw would differ 350-fold.
        Vector3 want = Quaternion::Euler(0, c.yaw, 0) * Vector3::forward() * 25;
        EXPECT_NEAR(Vector3::Distance(Velocity(), want), 0, 1e-3)
            << "yaw " << c.yaw << " mass " << c.mass;
    }
}

TEST_F(NOSControllerTest, TheChargeDrainsAndRefillsAtPointFifteenASecond) {
    NOSController& n = Ready();
    Tap(Button());
    Run(2);
    // Two seconds at 0.15 a second take 0.3 from the full charge of 1.
    EXPECT_NEAR(NitroFill()->fillAmount(), 0.7f, 0.005f);
    EXPECT_TRUE(flames->activeSelf()) << "lit while draining";
    // After 6.6 s the drain has used 0.99, leaving about 0.01. Empty comes at 1 / 0.15, about 6.67
    // s, which the next 0.15 s pass.
    Run(4.6f);  // 6.6 s after the tap: nearly empty
    EXPECT_TRUE(n.FillBool);
    EXPECT_TRUE(flames->activeSelf());
    Run(0.15f);
    EXPECT_FALSE(n.FillBool) << "empty: charging again";
    EXPECT_FALSE(flames->activeSelf()) << "the flames go out at empty";
    float empty = NitroFill()->fillAmount();
    // Not compared with exactly 0, since the refill has already run for almost 0.1 s and put back
    // roughly 0.01.
    EXPECT_LT(empty, 0.02f);

    // A refill from empty takes about 6.7 s; a tap before it is full is not taken.
    Run(6.5f);
    // The refill of 6.5 s gives 0.975, which with the 0.01 already there is still short of full.
    // Another 0.3 s would add 0.045, and the charge stops at exactly 1.
    EXPECT_LT(NitroFill()->fillAmount(), 1);
    Tap(Button());
    EXPECT_FALSE(n.FillBool);
    Run(0.3f);
    EXPECT_EQ(NitroFill()->fillAmount(), 1);
    Tap(Button());
    EXPECT_TRUE(n.FillBool) << "one boost per full charge";

    // Paused, the charge stands still.
    engine->time().SetTimeScale(0);
    // The tap just above started a new drain, so without the pause these 60 frames would take
    // about 0.15 from the charge.
    float held = NitroFill()->fillAmount();
    Frames(60);
    EXPECT_EQ(NitroFill()->fillAmount(), held);
}

TEST_F(NOSControllerTest, NosOffHidesTheButtonWheneverItIsEnabled) {
    struct Case {
        const char* what;
        int stored;  // -1: not stored
        bool shown;
    } cases[] = {{"absent", -1, true}, {"0", 0, true}, {"1", 1, false}, {"2", 2, true}};
    for (const Case& c : cases) {
        engine.reset();
        TypeRegistry::ResetStatics();
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        // The store is emptied so that a "NosOff" from an earlier case cannot stand in for the
        // absent one.
        engine->store().DeleteAll();
        if (c.stored >= 0) engine->store().SetInt("NosOff", c.stored);
        Hud();
        Button()->AddComponent<CheckNosBtn>();
        // No frame runs in between, so the setting is applied as soon as the component is added.
        EXPECT_EQ(Button()->activeSelf(), c.shown) << c.what;
        // For a hidden button this switches it on and the component switches it off again within
        // the same call.
        Button()->SetActive(true);
        EXPECT_EQ(Button()->activeSelf(), c.shown) << c.what << ", enabled again";
        Controls("NOSBoat")->SetActive(false);
        Controls("NOSBoat")->SetActive(true);
        EXPECT_EQ(Button()->activeSelf(), c.shown) << c.what << ", its parent shown again";
    }
    // Hidden, it takes no tap: nitro cannot be used.
    engine->store().SetInt("NosOff", 1);
    manager = &Manager(true);
    craft = Craft();
    NOSController& n = Nitro();
    Run(4.1f);
    // The last case stored 2, so the button was still visible while the controller wired itself.
    // The new value is read when the button is enabled, which is why it is switched off and on
    // here.
    Button()->SetActive(false);
    Button()->SetActive(true);
    EXPECT_FALSE(Button()->activeSelf());
    Tap(Button());
    EXPECT_FALSE(n.FillBool);
}

TEST_F(NOSControllerTest, MissingPartsMakeTheirStepsDoNothing) {
    {
        SCOPED_TRACE("no race manager: taps are ignored");
        Hud();
        // A craft is present, so the missing manager is the one reason left for the tap to be
        // refused.
        craft = Craft();
        NOSController& n = Nitro();
        Run(4.1f);
        Tap(Button());
        EXPECT_FALSE(n.FillBool);
    }
    {
        SCOPED_TRACE("no craft or flames at 3.5 s: the lookup is not repeated");
        engine.reset();
        TypeRegistry::ResetStatics();
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        Hud();
        Manager(true);
        NOSController& n = Nitro();
        Run(3.6f);
        // The craft and flames appear 0.1 s after the single lookup at 3.5 s, yet before the
        // button is wired at 4 s.
        craft = Craft();
        Run(0.5f);
        Tap(Button());
        Frames(2);
        EXPECT_TRUE(n.FillBool) << "the tap is taken";
        EXPECT_EQ(n.CurrentPlayerVehicle.get(), nullptr);
        EXPECT_NEAR(Velocity().magnitude(), 0, 1e-4) << "but pushes nothing";
        // The flames were created lit. A controller that had found them would have put them out at
        // the wiring, but here nothing ever switched them.
        EXPECT_TRUE(flames->activeSelf()) << "flames it never found are left alone";
    }
    {
        SCOPED_TRACE("no nitro button: nothing is taken and no charge runs");
        engine.reset();
        TypeRegistry::ResetStatics();
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        Hud({"NOSimage"});
        Manager(true);
        craft = Craft();
        NOSController& n = Nitro();
        Run(4.1f);
        EXPECT_EQ(n.NosImage.get(), nullptr);
        // There is no button to tap, so the handler is called directly; without an image to read
        // the charge from, the request comes to nothing.
        n.NOSbtnPressed();
        Frames(1);
        EXPECT_FALSE(n.FillBool);
    }
}

}  // namespace
}  // namespace crafttest
