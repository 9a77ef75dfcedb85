/*
 * Follows a race from its rings to its outcome: rings add to the score, the finish line or too
 * many hits decides the level, and the outcome writes score and progress to the store. Some tests
 * move craft through the triggers; others call the trigger handlers directly to produce entries
 * that physics would seldom report. An outcome is decided once and stops game time, so a test that
 * tries several outcomes needs a new engine for each.
 */
#include <gtest/gtest.h>

#include "RingRaceFixture.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "game/ringrace/AiRingsGenerator.h"
#include "game/ringrace/RingsGenerator.h"
#include "game/ringrace/gamefinishscript.h"

namespace ringtest {
namespace {

using RingResultsTest = RingRaceTest;

// Callers dereference the result, so the name must fit the craft: the fixture's templates have
// "Hull0" and "Hull1", while the scene's opponent has "Hull".
Collider* HullOf(GameObject* craft, const char* hull = "Hull0") {
    GameObject* h = craft ? craft->Find(hull) : nullptr;
    return h ? h->GetComponent<Collider>() : nullptr;
}

TEST_F(RingResultsTest, EachRingOfTheChainScoresFiveAndShowsTheNextWithItsSound) {
    Begin();
    RunToGo();
    // The start sequence may have played clips of its own; clearing them leaves just the ring
    // sounds to count.
    audio().ClearStartedClips();
    Through(Player(), "Rings/R0");
    EXPECT_EQ(manager->intRingsCount, 1);
    EXPECT_FLOAT_EQ(manager->CurrentScore, 5);
    EXPECT_EQ(TextOf("HudCanvas/points/Score"), "5");
    EXPECT_FALSE(Shown("Rings/R0"));
    EXPECT_TRUE(Shown("Rings/R1"));
    EXPECT_EQ(audio().startedClips().size(), 1u);
    Through(Player(), "Rings/R1");
    Through(Player(), "Rings/R2");
    EXPECT_EQ(manager->intRingsCount, 3);
    EXPECT_EQ(TextOf("HudCanvas/points/Score"), "15");
    for (const char* r : {"Rings/R0", "Rings/R1", "Rings/R2"}) EXPECT_FALSE(Shown(r)) << r;
    // After the last ring nothing more is shown, so there is no sound for it.
    EXPECT_EQ(audio().startedClips().size(), 2u);
}

TEST_F(RingResultsTest, ARingScoresOnlyAsTheNextRingOfTheChain) {
    Begin({MakeCraft("Twin", 2)});
    RunToGo();
    // Both hulls of a two-collider craft enter the first ring in one step.
    Through(Player(), "Rings/R0");
    EXPECT_EQ(manager->intRingsCount, 1);
    EXPECT_FLOAT_EQ(manager->CurrentScore, 5);
    // Two entries reported for one ring, as a trigger that outlives its ring
    // would report them: the second finds the ring taken.
    auto* ring1 = Find("Rings/R1")->GetComponent<RingsGenerator>();
    // The first call takes the ring and moves the chain on. If the second counted as well, the
    // count would be 3 and R2 would be passed over unseen.
    ring1->OnTriggerEnter(*HullOf(Player(), "Hull0"));
    ring1->OnTriggerEnter(*HullOf(Player(), "Hull1"));
    EXPECT_EQ(manager->intRingsCount, 2);
    EXPECT_FLOAT_EQ(manager->CurrentScore, 10);
    EXPECT_TRUE(Shown("Rings/R2")) << "the next ring is not skipped";
    // A ring that is not the chain's current one scores nothing.
    Find("Rings/R0")->GetComponent<RingsGenerator>()->OnTriggerEnter(*HullOf(Player()));
    EXPECT_EQ(manager->intRingsCount, 2);
    EXPECT_FLOAT_EQ(manager->CurrentScore, 10);
}

TEST_F(RingResultsTest, OpponentsMoveTheirOwnChainWithoutScore) {
    Begin();
    RunToGo();
    GameObject* opponent = Find("Opponent");
    Collider* hull = HullOf(opponent, "Hull");
    // Each chain answers only its own craft.
    Find("Rings/R0")->GetComponent<RingsGenerator>()->OnTriggerEnter(*hull);
    Find("AiRings/A0")->GetComponent<AiRingsGenerator>()->OnTriggerEnter(*HullOf(Player()));
    EXPECT_EQ(manager->intRingsCount, 0);
    EXPECT_EQ(manager->intAIRingsCount, 0);
    Through(opponent, "AiRings/A0");
    EXPECT_EQ(manager->intAIRingsCount, 1);
    EXPECT_FALSE(Shown("AiRings/A0"));
    EXPECT_TRUE(Shown("AiRings/A1"));
    EXPECT_FLOAT_EQ(manager->CurrentScore, 0);
    // A second entry into the ring already taken moves nothing.
    auto* a1 = Find("AiRings/A1")->GetComponent<AiRingsGenerator>();
    // The count goes from 1 to 2 on the first call and has to stay there on the second, just as in
    // the player's chain.
    a1->OnTriggerEnter(*hull);
    a1->OnTriggerEnter(*hull);
    EXPECT_EQ(manager->intAIRingsCount, 2);
    Find("AiRings/A0")->GetComponent<AiRingsGenerator>()->OnTriggerEnter(*hull);
    EXPECT_EQ(manager->intAIRingsCount, 2);
}

// Seven rings give 7 x 5 = 35 and first place adds 100, making 135. With the 20 already stored,
// the total becomes 155.
TEST_F(RingResultsTest, SevenRingsAndAFirstPlaceScore135AndAddItToTheStoredScore) {
    store().SetInt(K::Score, 20);
    // LoadLevel and Activate are called apart here, because the manager must have its rings and
    // their list before it starts.
    LoadLevel();
    std::vector<GameManager::Object> rings;
    for (int r = 0; r < 7; ++r) {
        GameObject* ring = engine->scene().CreateObject("Ring" + std::to_string(r));
        // The rings stand 10 apart and are 1 deep, so stepping back 5 puts the craft clear of both
        // this ring and the one before it. The lane at x -20 is the rings' own.
        ring->transform().SetPosition({-20, 1, 10.0f + 10.0f * static_cast<float>(r)});
        auto* box = ring->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {4, 4, 1};
        ring->AddComponent<RingsGenerator>();
        // Only the first ring starts active. The loop below can reach the others only because
        // taking a ring shows the next.
        ring->SetActive(r == 0);
        rings.emplace_back(ring);
    }
    manager->arrayRings = rings;
    Activate();
    RunToGo();
    for (auto& ring : rings) {
        Place(Player(), ring->transform().position() + Vector3{0, 0, -5});
        Place(Player(), ring->transform().position());
    }
    EXPECT_EQ(manager->intRingsCount, 7);
    EXPECT_EQ(TextOf("HudCanvas/points/Score"), "35");
    Place(Player(), Find("Finish")->transform().position());
    EXPECT_TRUE(Shown("HudCanvas/LevelComplete"));
    EXPECT_EQ(TextOf("HudCanvas/finishtitle"), "You Are 1st");
    EXPECT_FLOAT_EQ(manager->CurrentScore, 135);
    EXPECT_EQ(store().GetInt(K::Score), 155);
    EXPECT_EQ(TextOf("HudCanvas/CURRENT SCORE"), "135");
    EXPECT_EQ(TextOf("HudCanvas/TotalSCORE"), "155");
    EXPECT_EQ(engine->time().timeScale(), 0);
    EXPECT_TRUE(audio().paused());
}

TEST_F(RingResultsTest, FinishOrderDecidesCompleteOrFailedAndTheTitle) {
    struct Case {
        int before;  // colliders through the finish before the player
        bool complete;
        const char* title;
    };
    const Case cases[] = {
        {0, true, "You Are 1st"},
        {1, false, "You Are 2nd"},
        {2, false, "You Are 3rd"},  // one opponent with two colliders counts twice
        {3, false, "scene"},        // a higher count leaves the title
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The outcome and the stored score would carry over from the previous case. Begin also
        // renews the manager pointers, which belonged to the old engine.
        engine = app::CreateGameEngine({});
        Begin();
        Run(12.0f);  // before GO, so a lost finish is what releases the opponents
        // A text that no finish title uses shows whether the title was written at all.
        Find("HudCanvas/finishtitle")->GetComponent<Text>()->text = "scene";
        auto* finish = Find("Finish")->GetComponent<gamefinishscript>();
        Collider* opponentHull = HullOf(Find("Opponent"), "Hull");
        // Opponents raise the count but bring up no screen; the level is decided when the player's
        // hull enters.
        for (int i = 0; i < c.before; ++i) finish->OnTriggerEnter(*opponentHull);
        EXPECT_EQ(Shown("HudCanvas/LevelComplete"), false);
        // Ads recorded since the start are dropped, so the single call expected below comes from
        // the finish.
        AdsPlugin::ClearRecord(*engine);
        finish->OnTriggerEnter(*HullOf(Player()));
        EXPECT_EQ(finish->count, c.before + 1);
        EXPECT_EQ(Shown("HudCanvas/LevelComplete"), c.complete);
        EXPECT_EQ(Shown("HudCanvas/LevelFailed"), !c.complete);
        EXPECT_EQ(TextOf("HudCanvas/finishtitle"), c.title);
        // Before GO the opponents are still held. A lost finish hands them control, while a win
        // leaves them as they were.
        EXPECT_EQ(Find("Opponent")->GetComponent<kit::VehicleController>()->canControl,
                  !c.complete);
        EXPECT_EQ(engine->time().timeScale(), 0);
        EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 1);
        // No ring was taken, so a win stores the bare 100 for first place.
        EXPECT_EQ(store().GetInt(K::Score), c.complete ? 100 : 0);
    }
}

TEST_F(RingResultsTest, ATwoColliderCraftThroughTheFinishGetsOneOutcome) {
    Begin({MakeCraft("Twin", 2)});
    RunToGo();
    AdsPlugin::ClearRecord(*engine);
    Place(Player(), Find("Finish")->transform().position());
    auto* finish = Find("Finish")->GetComponent<gamefinishscript>();
    // Both hulls are counted, but the first has already decided the level as a win. Without that
    // rule the second, as number 2, would bring the failed screen and a second ad.
    EXPECT_EQ(finish->count, 2);
    EXPECT_TRUE(Shown("HudCanvas/LevelComplete"));
    EXPECT_FALSE(Shown("HudCanvas/LevelFailed"));
    EXPECT_EQ(TextOf("HudCanvas/finishtitle"), "You Are 1st");
    EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 1);
    EXPECT_EQ(store().GetInt(K::Score), 100);
    // A false flag marks the outcome that was shown, so after a win it is LevelClearBool that is
    // false.
    EXPECT_FALSE(manager->LevelClearBool);
    EXPECT_TRUE(manager->LevelFailedBool) << "the failed screen was never shown";
    // Nor does anything decide it again.
    manager->LevelFailed();
    manager->LevelComplete();
    EXPECT_FALSE(Shown("HudCanvas/LevelFailed"));
    EXPECT_EQ(store().GetInt(K::Score), 100);
    EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 1);
}

TEST_F(RingResultsTest, AFailedLevelAddsNothingAndIgnoresALaterCompletion) {
    store().SetInt(K::Score, 40);
    Begin();
    RunToGo();
    // The ring puts 5 points on the current score, so a failure that stored it would leave 45
    // instead of 40.
    Through(Player(), "Rings/R0");
    manager->LevelFailed();
    EXPECT_TRUE(Shown("HudCanvas/LevelFailed"));
    EXPECT_TRUE(audio().paused());
    EXPECT_EQ(engine->time().timeScale(), 0);
    manager->LevelComplete();
    EXPECT_FALSE(Shown("HudCanvas/LevelComplete"));
    EXPECT_TRUE(manager->LevelClearBool);
    EXPECT_FALSE(manager->LevelFailedBool);
    EXPECT_EQ(store().GetInt(K::Score), 40);
    EXPECT_FALSE(store().HasKey(K::levelslockAA));
}

TEST_F(RingResultsTest, CompletionOpensTheNextLevelOfEachListWhoseProgressIsThisLevel) {
    struct Case {
        int level;
        std::optional<int> aa, bb;  // stored before; nullopt = absent
        int aaAfter, bbAfter;
    };
    // The two lists are judged separately. With level 3 and stored values 3 and 5, the first moves
    // to 4 and the second stays at 5. An absent value counts as 1.
    const Case cases[] = {
        {1, std::nullopt, std::nullopt, 2, 2},  // fresh store: the first win opens level 2
        {3, 3, 5, 4, 5},
        {3, 5, 3, 5, 4},
        {2, 4, 4, 4, 4},  // an older level opens nothing
        {5, 5, 1, 6, 1},  // the last level stores one past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine = app::CreateGameEngine({});
        if (c.aa) store().SetInt(K::levelslockAA, *c.aa);
        if (c.bb) store().SetInt(K::levelslockBB, *c.bb);
        LoadLevel();
        // The level number is set before the manager starts, in place of the one from the scene.
        manager->currentLevel = c.level;
        Activate();
        RunToGo();
        manager->LevelComplete();
        EXPECT_EQ(store().GetInt(K::levelslockAA), c.aaAfter);
        EXPECT_EQ(store().GetInt(K::levelslockBB), c.bbAfter);
    }
}

TEST_F(RingResultsTest, HitsCountDownOnTheSliderAndTheSeventhFailsTheLevel) {
    Begin();
    RunToGo();
    auto* slider = Find("HudCanvas/hits slider")->GetComponent<Slider>();
    // The count starts at 5, so six hits bring it to -1 and the level still goes on. The slider
    // follows it below zero.
    for (int expected : {4, 3, 2, 1, 0, -1}) {
        manager->counthits();
        EXPECT_EQ(manager->totalhits, expected);
        EXPECT_FLOAT_EQ(slider->value(), static_cast<float>(expected));
        EXPECT_FALSE(Shown("HudCanvas/LevelFailed"));
    }
    manager->counthits();
    EXPECT_TRUE(Shown("HudCanvas/LevelFailed"));
    // The failing hit is not subtracted, and it logs only the first of the two messages: seven
    // calls, six of them counted.
    EXPECT_EQ(manager->totalhits, -1);
    EXPECT_EQ(LogCount("Hitting"), 7);
    EXPECT_EQ(LogCount("hit"), 6);
}

}  // namespace
}  // namespace ringtest
