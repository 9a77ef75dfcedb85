/*
 * Drives an Engine by hand and compares the order in which component hooks run through scene
 * loads, activation, frames and destruction, along with object lookups and calls by name. Probes
 * write entries such as "a:Start" into one journal, reached through a static pointer. Take returns
 * the journal and empties it, so a check sees only what happened since the previous Take. Frames
 * pass only through Step, and a scene load is a LoadSceneFile followed by ApplyPendingSceneLoad.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineTestKit.h"

using namespace engine;
using namespace enginetest;

namespace {

/// A probe that, in its Awake, moves its own object: kept across loads, or
/// taken out from under its parent.
class Mover : public Probe {
  public:
    // Read from the scene file and already set when Awake runs. Any text other than the two tested
    // there leaves the object where it is.
    std::string action;
    void Awake() override {
        Probe::Awake();
        if (action == "keep") engine().DontDestroyOnLoad(&gameObject());
        if (action == "detach") transform().SetParent(nullptr);
    }
    // Naming Probe as the base lets scene files set the label of a Mover too.
    static void Describe(TypeBuilder<Mover>& c) { c.base<Probe>().FIELD(action); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Types must be registered before a scene file names them. The registry is global while
        // SetUp runs for each test, so the same types are added again every time.
        RegisterTestTypes();
        TypeRegistry::Global().Add<Mover>("Mover");
        Probe::journal = &journal;
    }
    // Runs before the fixture's members are destroyed, so probes that go down with the engine find
    // no journal to write to.
    void TearDown() override { Probe::journal = nullptr; }

    Probe* AddProbe(GameObject* o, const std::string& label) {
        auto* p = o->AddComponent<Probe>();
        // Set after the component is added, so only hooks that run later carry it. The default
        // label is "p", which many cases pass here as well.
        p->label = label;
        return p;
    }
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }

    bool Has(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }
    void LoadEmptyScene() {
        auto f = assets.Write("empty.json", R"({"objects": []})");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(engine.LoadSceneFile(f.string()));
        engine.ApplyPendingSceneLoad();
    }

    std::vector<std::string> journal;
    TempAssets assets;
    // Declared last because it is built from the assets; it is also destroyed first, while the
    // assets and the journal still exist.
    Engine engine{OptionsFor(assets)};
};

TEST_F(LifecycleTest, SceneLoadAwakesAndEnablesEverythingBeforeAnyStart) {
    assets.Write("s.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
        {"name": "B", "components": [{"type": "Probe", "label": "b"}],
         "children": [{"name": "C", "components": [{"type": "Probe", "label": "c"}]}]}]})");
    ASSERT_TRUE(engine.LoadSceneFile((assets.root() / "s.json").string()));
    engine.ApplyPendingSceneLoad();
    // The order is that of the file, depth first, with c below b. The Start entries appear without
    // a Step, so applying the load runs them itself.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "c:Awake",
                                        "c:OnEnable", "a:Start", "b:Start", "c:Start"}));
}

// Both moves shrink a list while the load is walking it. If Keep leaves index 0, Race slides into
// its place, and a walk that goes on to index 1 would never wake Race.
TEST_F(LifecycleTest, ObjectsMovedAwayInAwakeDoNotHideTheirNextSibling) {
    // A kept manager at the top of a level, a child that leaves its panel.
    assets.Write("s.json", R"({"objects": [
        {"name": "Keep", "components": [{"type": "Mover", "label": "keep", "action": "keep"}]},
        {"name": "Race", "components": [{"type": "Mover", "label": "race"}]},
        {"name": "Panel", "children": [
            {"name": "Loose", "components": [{"type": "Mover", "label": "loose", "action": "detach"}]},
            {"name": "Next", "components": [{"type": "Mover", "label": "next"}]}]}]})");
    ASSERT_TRUE(engine.LoadSceneFile((assets.root() / "s.json").string()));
    engine.ApplyPendingSceneLoad();
    // The load has already given the first three hooks; this frame adds Update.
    engine.Step();
    for (const char* label : {"keep", "race", "loose", "next"})
        for (const char* hook : {"Awake", "OnEnable", "Start", "Update"})
            EXPECT_TRUE(Has(std::string(label) + ":" + hook)) << label << " " << hook;
    EXPECT_EQ(engine.persistentScene().Find("Keep")->scene(), &engine.persistentScene());
    // Loose is now a root and is found by its bare name, while Next still needs the path through
    // Panel.
    EXPECT_NE(engine.scene().Find("Loose"), nullptr);
    EXPECT_NE(engine.scene().Find("Panel/Next"), nullptr);
}

TEST_F(LifecycleTest, AChildBelongsToItsParentsSceneAndOutlivesALoadWithIt) {
    GameObject* keep = engine.scene().CreateObject("Keep");
    engine.DontDestroyOnLoad(keep);
    GameObject* original = engine.scene().CreateObject("Thing");
    AddProbe(original, "thing");
    // The copy is made through the engine and the next object through the current scene, yet both
    // are given a parent in the persistent scene. The parent's scene is the one that counts.
    GameObject* copy =
        engine.Instantiate(*original, {}, Quaternion::identity(), &keep->transform());
    GameObject* made = engine.scene().CreateObject("Made", keep);
    AddProbe(made, "made");
    EXPECT_EQ(copy->scene(), &engine.persistentScene());
    EXPECT_EQ(made->scene(), &engine.persistentScene());

    // The original shares the label "thing" and goes with its scene, so the single update counted
    // below can only be the copy's.
    LoadEmptyScene();
    // Drops whatever the unloading wrote, leaving one clean frame to count.
    Take();
    engine.Step();
    auto j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "thing:Update"), 1) << "the copy keeps running";
    EXPECT_EQ(std::count(j.begin(), j.end(), "made:Update"), 1);
    // Taking them out from under the kept parent leaves them kept, as roots.
    copy->transform().SetParent(nullptr);
    made->transform().SetParent(nullptr);
    EXPECT_EQ(copy->scene(), &engine.persistentScene());
    // Keep, the copy and Made.
    EXPECT_EQ(engine.persistentScene().roots().size(), 3u);
    // The second load shows that the two survive on their own, no longer carried by the kept
    // parent.
    LoadEmptyScene();
    Take();
    engine.Step();
    j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "thing:Update"), 1);
    EXPECT_EQ(engine.FindObject("Thing(Clone)"), copy);
    EXPECT_EQ(engine.FindObject("Made"), made);
}

TEST_F(LifecycleTest, AComponentWaitingForItsStartIsQueuedOnce) {
    GameObject* o = engine.scene().CreateObject("o");
    Probe* p = AddProbe(o, "p");
    // Disabled before its first frame, so its Start stays owed.
    p->SetEnabled(false);
    engine.Step();
    // Read instead of assumed, since the case only cares that the number does not grow.
    const size_t waiting = engine.pendingStartCount();
    // Each pass wakes the component in two ways, through its object and through its own switch. A
    // queue that took duplicates would grow with every pass.
    for (int i = 0; i < 50; ++i) {
        o->SetActive(false);
        o->SetActive(true);
        p->SetEnabled(true);
        p->SetEnabled(false);
    }
    EXPECT_EQ(engine.pendingStartCount(), waiting);
    engine.Step();
    EXPECT_EQ(engine.pendingStartCount(), waiting);
    Take();
    p->SetEnabled(true);
    // Two frames, because a duplicate entry might only show as a second Start in the later one.
    engine.Step();
    engine.Step();
    auto j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "p:Start"), 1);
    EXPECT_EQ(engine.pendingStartCount(), 0u);
}

TEST_F(LifecycleTest, FramePhasesRunInOrder) {
    GameObject* o = engine.scene().CreateObject("o");
    // A delay of 0 still waits for the next Step, where Bump lands between Update and LateUpdate.
    AddProbe(o, "p")->Invoke("Bump", 0);
    Take();
    // Fixes the length of a physics step so that one frame holds exactly one FixedUpdate.
    engine.time().SetFixedDeltaTime(1.0f / 60.0f);
    engine.Step();
    // Start first, then one fixed step, update, the due delayed call, late update.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p:Start", "p:FixedUpdate", "p:Update", "p:Bump",
                                                "p:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationAndDisabledComponentStartsWhenEnabled) {
    GameObject* o = engine.scene().CreateObject("o");
    // Switched off before the probe is added, which is what holds back its Awake.
    o->SetActive(false);
    Probe* p = AddProbe(o, "p");
    engine.Step();
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(false);
    o->SetActive(true);
    // Awake depends on the object alone; OnEnable needs the component to be enabled too, so it is
    // absent.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p:Awake"}));
    engine.Step();
    EXPECT_TRUE(Take().empty()) << "a disabled component neither starts nor updates";
    p->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"p:OnEnable", "p:Start", "p:FixedUpdate",
                                                "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
    GameObject* parent = engine.scene().CreateObject("parent");
    GameObject* child = engine.scene().CreateObject("child", parent);
    AddProbe(child, "c");
    engine.Step();
    Take();
    parent->SetActive(false);
    // The two flags differ here: activeSelf is the child's own switch, which nobody touched, while
    // activeInHierarchy also counts its parents.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    // Awake and Start do not come again; only the enable pair repeats.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c:OnDisable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroys) {
    GameObject* o = engine.scene().CreateObject("o");
    Probe* p = AddProbe(o, "p");
    engine.Step();
    Take();
    // The handle turns false once the probe is gone, so it can be tested safely where the raw
    // pointer p could not.
    Ptr<Probe> handle = p;
    engine.Destroy(o);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    engine.Step();
    auto j = Take();
    ASSERT_GE(j.size(), 2u);
    // The doomed probe may still get its ordinary hooks in this frame, so only the last two
    // entries are compared.
    EXPECT_EQ(j[j.size() - 2], "p:OnDisable");
    EXPECT_EQ(j.back(), "p:OnDestroy");
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.scene().Find("o"), nullptr);
}

TEST_F(LifecycleTest, TimedDestroyUsesScaledTime) {
    GameObject* o = engine.scene().CreateObject("o");
    Ptr<GameObject> h = o;
    engine.Destroy(o, 0.5f);
    // 20 frames must fall short of 0.5 s and the 40 scaled ones must reach it, so the case holds
    // for frames between 12.5 and 25 ms.
    for (int i = 0; i < 20; ++i) engine.Step();
    EXPECT_TRUE(h);
    engine.time().SetTimeScale(0);
    for (int i = 0; i < 60; ++i) engine.Step();
    EXPECT_TRUE(h) << "time scale 0 holds the delay";
    engine.time().SetTimeScale(1);
    for (int i = 0; i < 20; ++i) engine.Step();
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeAwakesAtOnceAndStartsNextFrame) {
    GameObject* o = engine.scene().CreateObject("o");
    engine.Step();
    AddProbe(o, "late");
    // Awake and OnEnable ran inside AddComponent, before the label was set.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    engine.Step();
    EXPECT_EQ(Take().front(), "late:Start");
}

TEST_F(LifecycleTest, LookupsByPathTagAndTypeInHierarchyOrder) {
    GameObject* a = engine.scene().CreateObject("A");
    GameObject* b = engine.scene().CreateObject("B", a);
    GameObject* c = engine.scene().CreateObject("C", b);
    c->SetTag("Player");
    b->SetTag("Player");
    // This takes C out of the active set as well, since it sits below B.
    b->SetActive(false);
    AddProbe(c, "c");
    // Added after C's probe, so finding "a" first proves that the hierarchy decides and not the
    // order of creation.
    AddProbe(a, "a");
    EXPECT_EQ(engine.scene().Find("A/B/C"), c);
    EXPECT_EQ(engine.scene().Find("A/B/C", true), nullptr) << "asked for active ones";
    EXPECT_EQ(engine.scene().Find("A/X"), nullptr);
    // B wins although C was tagged first and B is inactive.
    EXPECT_EQ(engine.scene().FindWithTag("Player"), b);
    EXPECT_EQ(engine.scene().FindWithTag("Player", true), nullptr);
    EXPECT_EQ(engine.scene().FindObjectOfType<Probe>()->label, "a");
    EXPECT_EQ(engine.scene().FindObjectsOfType<Probe>().size(), 2u);
    EXPECT_EQ(engine.scene().FindObjectsOfType<Probe>(true).size(), 1u);
}

TEST_F(LifecycleTest, ChildLookupsSeeInactiveObjectsUnlessAskedForActiveOnes) {
    GameObject* root = engine.scene().CreateObject("Hud");
    GameObject* panel = engine.scene().CreateObject("Panel", root);
    GameObject* label = engine.scene().CreateObject("Label", panel);
    GameObject* shown = engine.scene().CreateObject("Shown", root);
    Probe* hidden = AddProbe(label, "hidden");
    Probe* visible = AddProbe(shown, "visible");
    panel->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Probe>(), hidden);
    EXPECT_EQ(label->GetComponentInChildren<Probe>(), hidden) << "its own component";
    // Depth first: Panel was created before Shown, so what lies below it comes first.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{hidden, visible}));
    EXPECT_EQ(visible->GetComponentInChildren<Probe>(), visible);
    // The Counter is there only to make the same lookup through a component instead of an object.
    Probe* fromRoot = root->AddComponent<Counter>()->GetComponentInChildren<Probe>();
    EXPECT_EQ(fromRoot, hidden) << "through a component too";

    // The flag runs the other way from the one on the scene's lookups: there true asks for active
    // objects only, here false does.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(false), visible);
    EXPECT_EQ(label->GetComponentInChildren<Probe>(false), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(false), (std::vector<Probe*>{visible}));
}

}  // namespace

namespace {
TEST(Reflection, OperationsAreCalledByNameWithArgumentsOfTheirKinds) {
    RegisterTestTypes();
    TempAssets assets;
    Engine engine{OptionsFor(assets)};
    Probe* p = engine.scene().CreateObject("o")->AddComponent<Probe>();
    const TypeInfo* type = TypeRegistry::Global().Find("Probe");
    ASSERT_NE(type, nullptr);
    // The types are spelled out, here and for the number below, so that each Value holds exactly
    // the kind the method's parameter has.
    std::vector<Value> args{std::string("renamed")};
    type->FindMethod("Rename")->call(*p, args);
    EXPECT_EQ(p->label, "renamed");
    args = {int32_t{4}};
    type->FindMethod("Add")->call(*p, args);
    // The summary shows both earlier calls, so they reached this very probe.
    EXPECT_EQ(std::get<std::string>(type->FindMethod("Summary")->call(*p, {})), "renamed=4");
    EXPECT_EQ(type->FindMethod("Rename")->params[0]->kind, Kind::String);
    EXPECT_TRUE(type->FindMethod("Ticker")->returnsRoutine);
}
}  // namespace
