#include <gtest/gtest.h>

#include "adsdk/RewardBasedVideoAd.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsPlugin.h"
#include "game/menu/CheckCompleteBtns.h"
#include "game/menu/LevelLockCheck.h"
#include "game/menu/MenuFixture.h"

namespace {

using menutest::MenuTest;

// Calls every registered operation of every component in the scene with
// default arguments.
void CallEverything(engine::Engine& e) {
    std::vector<engine::Component*> all;
    e.scene().ForEachObject([&](engine::GameObject& o) {
        for (auto& c : o.components()) all.push_back(c.get());
    });
    for (engine::Component* c : all) {
        if (!c->typeInfo()) continue;
        for (const engine::MethodInfo& m : c->typeInfo()->methods) {
            std::vector<engine::Value> args(m.params.size());
            m.call(*c, args);
        }
    }
}

TEST_F(MenuTest, EveryOperationRunsWithoutItsSceneObjects) {
    LoadFile(WR_SOURCE_DIR "/tests/scenes/menu_bare.json");
    // The start-up ends at the first missing object: the name is written, the
    // privacy flag (which needs the privacy panel) is not.
    EXPECT_EQ(engine->store().GetString("PlayerName"), "Rilo");
    EXPECT_FALSE(engine->store().HasKey("PrivacyShow"));
    CallEverything(*engine);
    Run(6);
    // The scene's own address is refused and logged, never opened; the deployment's are
    // opened; level 0 (none chosen) loaded the menu.
    for (const std::string& url : engine->device().openedUrls())
        EXPECT_TRUE(url.starts_with("https://")) << url;
    EXPECT_TRUE(LogHas("javascript:alert(1)"));
    EXPECT_EQ(engine->scene().name(), "Menu");
}

TEST_F(MenuTest, AHandlerStopsAtItsMissingObject) {
    engine->store().SetInt("SetPlayerName", 0);
    Load(0);
    auto& m = menu();
    m.EnterPlyerName->SetText("  Ada Lovelace the Great, Countess of Lovelace  ");
    m.PlayerNamePanel = nullptr;
    engine->service<engine::AudioSystem>()->ClearStartedClips();
    m.StartBtn_Click();
    // Stored as typed, without trimming; then the missing panel ends the handler.
    EXPECT_EQ(engine->store().GetString("PlayerName"),
              "  Ada Lovelace the Great, Countess of Lovelace  ");
    EXPECT_EQ(engine->store().GetInt("SetPlayerName"), 0);
    EXPECT_TRUE(engine->service<engine::AudioSystem>()->startedClips().empty());
}

TEST_F(MenuTest, PaintingStopsAtAPartWithoutRenderer) {
    Load(0);
    auto& m = menu();
    ASSERT_EQ(m.SpeederBoat1Materials.size(), 2u);
    // The second part has lost its renderer: the first is painted, the counter is not set.
    engine::GameObject* deck = m.SpeederBoat1Materials[1];
    engine->Destroy(deck->GetComponent<engine::MeshRenderer>());
    engine->Step();
    m.SpeederMat2_Click();
    auto* hull = m.SpeederBoat1Materials[0]->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(hull->material, m.SpeederMatObj2);
    m.BoatSelect_Click();
    EXPECT_EQ(engine->store().GetInt("PlyerMatSelDB"), 1);
}

TEST_F(MenuTest, EnteringTheMenuUndoesARacesPause) {
    engine->time().SetTimeScale(0);
    engine->service<engine::AudioSystem>()->SetPaused(true);
    Load(0);
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(engine->service<engine::AudioSystem>()->paused());
    // And the busy indicator a scene change may have started goes after 7 s.
    engine->device().SetBusy(true);
    Run(6.9f);
    EXPECT_TRUE(engine->device().busy());
    Run(0.2f);
    EXPECT_FALSE(engine->device().busy());
}

TEST_F(MenuTest, TheVideosClosedEventPaysOnlyTheMenuThatIsThere) {
    Load(0);
    adsdk::RewardBasedVideoAd& video = adsdk::RewardBasedVideoAd::Instance(*engine);
    EXPECT_EQ(menu().rewardedVideo(), &video);
    EXPECT_EQ(video.OnAdClosed.listenerCount(), 1u);
    // The handler answers by its documented name too.
    const auto* closed = menu().typeInfo()->FindMethod("HandleRewardBasedVideoClosed");
    ASSERT_NE(closed, nullptr);
    closed->call(menu(), {});
    EXPECT_EQ(engine->store().GetInt("CashDB"), 5000);
    // A new entry replaces the old menu's listener rather than adding one.
    Load(0);
    EXPECT_EQ(video.OnAdClosed.listenerCount(), 1u);
    Load(1);
    EXPECT_EQ(video.OnAdClosed.listenerCount(), 0u);
}

TEST_F(MenuTest, TwoEnginesKeepTheirOwnAdsAndVideos) {
    auto other = app::CreateGameEngine({});
    Load(0);
    // The menu's own banner placements have called the wrapper already.
    game::AdsPlugin::ClearRecord(*engine);
    menu().ads();
    EXPECT_EQ(game::AdsPlugin::Record(*engine).size(), 2u);
    EXPECT_TRUE(game::AdsPlugin::Record(*other).empty());
    EXPECT_NE(&adsdk::RewardBasedVideoAd::Instance(*engine),
              &adsdk::RewardBasedVideoAd::Instance(*other));
    EXPECT_NE(&game::AdsPlugin::Instance(*engine), &game::AdsPlugin::Instance(*other));
}

TEST_F(MenuTest, LockOverlaysStopAtTheFirstMissingOne) {
    engine->store().SetInt("EUnlockedLevel2", 1);
    Load(0);
    auto* locks = engine->FindObjectOfType<game::LevelLockCheck>();
    ASSERT_NE(locks, nullptr);
    EXPECT_FALSE(locks->ELockLevel2->activeSelf());
    EXPECT_EQ(locks->Overlay('E', 1), nullptr);
    EXPECT_EQ(locks->Overlay('X', 4), nullptr);
    EXPECT_EQ(locks->Overlay('H', 12), &locks->HLockLevel12);
    // Run the check again on a copy with one overlay gone: the ones before it
    // are set, the ones after it are left as they were.
    locks->ELockLevel2->SetActive(true);
    locks->ELockLevel3 = nullptr;
    locks->ELockLevel4->SetActive(false);
    locks->Start();
    EXPECT_FALSE(locks->ELockLevel2->activeSelf());
    EXPECT_FALSE(locks->ELockLevel4->activeSelf());
}

TEST(CheckCompleteBtns, LabelByNextAndLanguage) {
    struct Case {
        int32_t next, language;
        const char* label;
    } cases[] = {{1, 1, "下"},     {1, 0, "Next"}, {0, 1, "主菜单"},    {0, 0, "Main Menu"},
                 {2, 1, "主菜单"}, {1, 2, "Next"}, {-1, 0, "Main Menu"}};
    for (const Case& c : cases)
        EXPECT_EQ(game::CheckCompleteBtns::LabelFor(c.next, c.language), c.label)
            << c.next << "/" << c.language;
}

TEST_F(MenuTest, ResultButtonLabelIsSetEachTimeItIsEnabled) {
    Load(0);
    engine::GameObject* button = engine->scene().CreateObject("ResultButton");
    button->SetActive(false);
    auto* text = button->AddComponent<engine::Text>();
    button->AddComponent<game::CheckCompleteBtns>();
    engine->store().SetInt("Next", 1);
    button->SetActive(true);
    EXPECT_EQ(text->text, "Next");
    button->SetActive(false);
    engine->store().SetInt("Next", 0);
    engine->store().SetInt("LanguageSet", 1);
    button->SetActive(true);
    EXPECT_EQ(text->text, "主菜单");
}

}  // namespace
