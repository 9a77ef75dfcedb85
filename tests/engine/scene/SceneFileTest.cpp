/*
 * Checks how the engine turns scene JSON into live objects, and what it does with text it refuses.
 * A test writes its files into a temporary asset folder, asks the engine for a scene, and applies
 * the waiting request either directly or by letting Step finish a frame. It then looks up objects
 * by path and compares their fields, or reads the log for the error. Templates, presets and build
 * lists go through the same engine, so their effect is seen on the finished components. Component
 * types have to be registered before the first load.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/TestCounter.h"
#include "app/TestKit.h"
#include "engine/EngineTestKit.h"

using namespace engine;
using namespace enginetest;

namespace {

class SceneFileTest : public ::testing::Test {
  protected:
    // Scene text names components by string, such as "Probe" or "TestCounter", so the types must
    // be known before a test loads anything.
    void SetUp() override {
        RegisterTestTypes();
        app::testkit::RegisterTestKitTypes();
    }
    // Loads the text without running a frame. A refused load leaves the earlier scene running, so
    // success is told by the running scene's file being the one just written.
    bool Load(const std::string& text) {
        auto f = assets.Write("scene.json", text);
        // Drops the lines of earlier loads, so LastError speaks of this one.
        engine.log().Clear();
        engine.LoadSceneFile(f.string());
        engine.ApplyPendingSceneLoad();
        return engine.scene().file() == f.string();
    }
    // Searches from the newest line backwards, so notes logged after the error do not hide it.
    // Gives an empty string when there is no error.
    std::string LastError() {
        for (auto it = engine.log().lines().rbegin(); it != engine.log().lines().rend(); ++it)
            if (it->level == Log::Level::Error) return it->text;
        return "";
    }

    // Declared before the engine, whose options are made from it: members are constructed in this
    // order and destroyed in reverse.
    TempAssets assets;
    Engine engine{OptionsFor(assets)};
};

// A refers to "B/C", which stands later in the text, so a reference may point forward. A plain
// path starts at a root object, while "./Kid" starts at the object that holds the component.
TEST_F(SceneFileTest, FieldsReferencesAndCommentsLoad) {
    ASSERT_TRUE(Load(R"({
      // a comment
      "name": "Test",
      "objects": [
        {"name": "A", "tag": "Player", "layer": 10, "position": [1, 2, 3],
         "components": [{"type": "Probe", "label": "a", "count": 3, "speed": 1.5, "flag": true,
                         "offset": [1, 0, 0], "tint": "#FF000080", "other": "B/C", "peer": "B/C",
                         "items": ["A", "./Kid", null]}],
         "children": [{"name": "Kid", "active": false}]},
        {"name": "B", "children": [{"name": "C", "components": [{"type": "Probe", "label": "c"}]}]},
        {"name": "Modes", "components": [{"type": "TestCounter", "mode": 2},
                                         {"type": "TestCounter", "mode": "Running"}]}
      ]})"));
    EXPECT_EQ(engine.scene().name(), "Test");
    // Loaded by path and not through a build list, so it has no index.
    EXPECT_EQ(engine.scene().buildIndex(), -1);
    GameObject* a = engine.scene().Find("A");
    ASSERT_NE(a, nullptr);
    auto* p = a->GetComponent<Probe>();
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    // The last two hex digits of the tint are its alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->other.get(), engine.scene().Find("B/C"));
    // The same path fills two kinds of field: other gets the object, peer the Probe found on it.
    EXPECT_EQ(p->peer->label, "c");
    // The null entry keeps its place as an empty reference; dropping it would leave two items.
    ASSERT_EQ(p->items.size(), 3u);
    EXPECT_EQ(p->items[0].get(), a);
    EXPECT_EQ(p->items[1].get(), engine.scene().Find("A/Kid"));
    EXPECT_EQ(p->items[2].get(), nullptr);
    EXPECT_EQ(a->layer(), 10);
    EXPECT_FALSE(engine.scene().Find("A/Kid")->activeSelf());
    EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
    auto modes = engine.scene().Find("Modes")->GetComponents<app::testkit::TestCounter>();
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0]->mode, app::testkit::TestMode::Done) << "an enum by number";
    EXPECT_EQ(modes[1]->mode, app::testkit::TestMode::Running) << "an enum by name";
}

struct BadScene {
    const char* what;
    const char* text;
    int line;
    const char* reason;
    // GoogleTest picks this up to print the parameter, and so shows the short name instead of the
    // struct's bytes.
    friend void PrintTo(const BadScene& b, std::ostream* os) { *os << b.what; }
};

class SceneFileErrors : public SceneFileTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneFileErrors, AreRefusedWithFileLineAndReasonAndTheOldSceneStays) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Old"}]})"));
    const BadScene& c = GetParam();
    // Written under another name than Load uses, so the path in the error can only be that of the
    // bad text.
    auto f = assets.Write("bad.json", c.text);
    engine.LoadSceneFile(f.string());
    engine.ApplyPendingSceneLoad();
    EXPECT_NE(engine.scene().Find("Old"), nullptr) << "the running scene keeps running";
    std::string err = LastError();
    EXPECT_NE(err.find(f.string() + ":" + std::to_string(c.line) + ":"), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrors,
    ::testing::Values(
        BadScene{"unknown component",
                 "{\"objects\": [\n{\"name\": \"A\",\n \"components\": [{\"type\": \"Nope\"}]}]}",
                 3, "unknown component 'Nope'"},
        BadScene{"unknown field",
                 "{\"objects\": [{\"name\": \"A\", \"components\": [\n{\"type\": \"Probe\",\n "
                 "\"cont\": 1}]}]}",
                 3, "unknown field 'cont'"},
        BadScene{"wrong kind",
                 "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Probe\",\n\n "
                 "\"count\": \"x\"}]}]}",
                 3, "expected a whole number"},
        BadScene{"dangling reference",
                 "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Probe\",\n "
                 "\"other\": \"Z/Q\"}]}]}",
                 2, "dangling reference"},
        BadScene{"component of the wrong type",
                 "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Probe\",\n "
                 "\"peer\": \"B\"}]}, {\"name\": \"B\"}]}",
                 2, "no component of the field's type"},
        BadScene{"enum number outside its values",
                 "{\"objects\": [{\"name\": \"A\", \"components\": [\n{\"type\": "
                 "\"TestCounter\",\n \"mode\": 7}]}]}",
                 3, "7 is not a value of this enum (one of Idle, Running, Done)"},
        BadScene{"syntax error", "{\"objects\": [\n{\"name\": \"A\",,}\n]}", 2,
                 "JSON syntax error"},
        BadScene{"unknown object key", "{\"objects\": [\n{\"name\": \"A\", \"colour\": 1}]}", 2,
                 "unknown object key"}),
    [](const auto& info) {
        // GoogleTest takes letters, digits and underscores in a name, so "wrong kind" becomes
        // wrong_kind. The what texts must stay distinct after this, as test names may not repeat.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Inside the template a path starts at its own root, "Boat/Seat"; in the scene that root is called
// Player, so references must follow the copy and not the name. An override key is a child path, a
// colon, the component, a dot and the field, with nothing before the colon for the root.
TEST_F(SceneFileTest, TemplateInstancesCopyFieldsAndRemapInnerReferences) {
    assets.Write("resources/Boat.json", R"({"name": "Boat",
        "components": [{"type": "Probe", "label": "hull", "count": 7, "other": "Boat/Seat", "peer": "Boat/Seat"}],
        "children": [{"name": "Seat", "components": [{"type": "Probe", "label": "seat"}]}]})");
    ASSERT_TRUE(Load(R"({"objects": [
        {"template": "resources/Boat", "name": "Player", "position": [0, 0, 5],
         "overrides": {":Probe.count": 9, "Seat:Probe.label": "driver"}}]})"));
    GameObject* player = engine.scene().Find("Player");
    ASSERT_NE(player, nullptr);
    auto* hull = player->GetComponent<Probe>();
    EXPECT_EQ(hull->count, 9);
    EXPECT_EQ(hull->other.get(), engine.scene().Find("Player/Seat")) << "points into the copy";
    // Shows two things at once: peer leads to the copied Seat, and that Seat got its override, as
    // the template's own label is "seat".
    EXPECT_EQ(hull->peer->label, "driver");

    auto tpl = engine.resources().Load<Template>("Boat");
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->prototype().GetComponent<Probe>()->count, 7)
        << "the template itself is untouched";
    GameObject* copy = engine.Instantiate(*tpl, {1, 0, 0}, Quaternion::identity());
    EXPECT_EQ(copy->name(), "Boat(Clone)");
    EXPECT_EQ(copy->GetComponent<Probe>()->other.get(), copy->Find("Seat"));
    EXPECT_EQ(copy->transform().position(), Vector3(1, 0, 0));
}

// A preset wins over what the file says: 42 replaces 2 in the scene and 1 in the template's copy.
// Its value is text, and a vector is three numbers with spaces between them.
TEST_F(SceneFileTest, PresetsApplyToLoadedAndCopiedComponentsBeforeAwake) {
    assets.Write("resources/Thing.json",
                 R"({"name": "Thing", "components": [{"type": "Probe", "count": 1}]})");
    engine.AddPreset({"Probe", "count", "42"});
    engine.AddPreset({"Probe", "offset", "0 20 0"});
    ASSERT_TRUE(
        Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 2}]}]})"));
    auto* p = engine.scene().Find("A")->GetComponent<Probe>();
    EXPECT_EQ(p->count, 42);
    EXPECT_EQ(p->offset, Vector3(0, 20, 0));
    auto tpl = engine.resources().Load<Template>("Thing");
    EXPECT_EQ(engine.Instantiate(*tpl, {}, {})->GetComponent<Probe>()->count, 42);
}

TEST_F(SceneFileTest, APresetReferenceIsRefusedWithTheScene) {
    engine.AddPreset({"Probe", "other", "A"});
    EXPECT_FALSE(Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})"));
    EXPECT_NE(LastError().find("references cannot be preset"), std::string::npos) << LastError();
}

// One template serves both copies. The first shows 5 from the preset, the second 1 from the file,
// so a preset changes the copy and not the cached template.
TEST_F(SceneFileTest, ClearedPresetsNoLongerReachCopiesOfACachedTemplate) {
    assets.Write("resources/Thing.json",
                 R"({"name": "Thing", "components": [{"type": "Probe", "count": 1}]})");
    engine.AddPreset({"Probe", "count", "5"});
    auto tpl = engine.resources().Load<Template>("Thing");
    EXPECT_EQ(engine.Instantiate(*tpl, {}, {})->GetComponent<Probe>()->count, 5);
    engine.ClearPresets();
    EXPECT_EQ(engine.Instantiate(*tpl, {}, {})->GetComponent<Probe>()->count, 1);
}

TEST_F(SceneFileTest, UnloadingASceneDestroysEveryRoot) {
    std::vector<std::string> journal;
    Probe::journal = &journal;
    ASSERT_TRUE(Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]},
                                     {"name": "B", "components": [{"type": "Probe", "label": "b"}]},
                                     {"name": "C", "components": [{"type": "Probe", "label": "c"}]}]})"));
    // Forgets what the first load wrote, so the entries checked below come from the unloading.
    journal.clear();
    ASSERT_TRUE(Load(R"({"objects": []})"));
    // The pointer is static but the vector is local to this test, so it must be reset before the
    // vector goes away.
    Probe::journal = nullptr;
    for (const char* d : {"a:OnDestroy", "b:OnDestroy", "c:OnDestroy"})
        EXPECT_NE(std::find(journal.begin(), journal.end(), d), journal.end()) << d;
}

TEST_F(SceneFileTest, BuildsLoadByIndexAndNameAtTheEndOfTheFrame) {
    assets.Write("scenes/one.json", R"({"objects": [{"name": "One"}]})");
    assets.Write("scenes/two.json", R"({"objects": [{"name": "Two"}]})");
    assets.Write("builds/test.json", R"({"scenes": [{"name": "First", "file": "scenes/one.json"},
                                                    {"name": "Second", "file": "scenes/two.json"}]})");
    ASSERT_TRUE(engine.SetBuild("test"));
    // The request waits for the end of the frame. The build's entry then gives the scene its name,
    // Second, as the file itself has none.
    ASSERT_TRUE(engine.LoadScene(1));
    EXPECT_EQ(engine.scene().Find("Two"), nullptr) << "not before the frame ends";
    engine.Step();
    EXPECT_EQ(engine.scene().name(), "Second");
    EXPECT_EQ(engine.scene().buildIndex(), 1);
    EXPECT_TRUE(engine.LoadScene("First"));
    engine.Step();
    EXPECT_EQ(engine.scene().buildIndex(), 0);
    // Both are turned down at the call: the build has the indexes 0 and 1, and no scene called
    // Nowhere.
    EXPECT_FALSE(engine.LoadScene(7));
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    engine.Step();
    EXPECT_EQ(engine.scene().name(), "First") << "an unknown scene leaves the current one running";
}

TEST_F(SceneFileTest, SceneChangeEndsOldComponentsButKeepsDontDestroyOnLoad) {
    assets.Write("scenes/one.json",
                 R"({"objects": [{"name": "Keep", "components": [{"type": "Probe"}]},
                                                    {"name": "Drop", "components": [{"type": "Probe"}]}]})");
    assets.Write("scenes/two.json", R"({"objects": [{"name": "Two"}]})");
    assets.Write("builds/test.json", R"({"scenes": [{"name": "One", "file": "scenes/one.json"},
                                                    {"name": "Two", "file": "scenes/two.json"}]})");
    ASSERT_TRUE(engine.SetBuild("test"));
    engine.LoadScene(0);
    engine.Step();
    // A Ptr turns false once its component is destroyed, so it can still be asked after the scene
    // change, when a raw pointer to drop would dangle.
    Ptr<Probe> keep = engine.scene().Find("Keep")->GetComponent<Probe>();
    Ptr<Probe> drop = engine.scene().Find("Drop")->GetComponent<Probe>();
    // Leaves a call waiting on a component that goes away with its scene. The call has to go too,
    // so the pending count below is 0.
    drop->Invoke("Bump", 5);
    engine.DontDestroyOnLoad(&keep->gameObject());
    engine.LoadScene(1);
    engine.Step();
    EXPECT_TRUE(keep);
    EXPECT_FALSE(drop);
    EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
    EXPECT_EQ(engine.FindObject("Keep"), &keep->gameObject());
}

}  // namespace
