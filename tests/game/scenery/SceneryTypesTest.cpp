/*
 * Guards the names by which scenery components are found at run time, and checks one component's
 * log line through a real collision. A table lists the expected fields and operations of each
 * type, and the test looks them up in the global type registry, so renaming a member in code alone
 * makes it fail.
 */
#include <string>
#include <vector>

#include "SceneryFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/scenery/TESTSCRIPT.h"

namespace scenerytest {
namespace {

struct Reflected {
    const char* type;
    std::vector<std::string> fields;  // in declaration order
    std::vector<std::string> operations;
};

// Scenes, delayed calls and triggers reach these by name.
const Reflected kTypes[] = {
    {"FloatingObjectz",
     {"waterLevel", "floatHeight", "floatHeight2", "buoyancyCentreOffset", "bounceDamp", "RandVar"},
     {"RandCall"}},
    {"floating_object_csharp",
     {"sine", "sw", "timer", "xMovement", "xtorque", "ytorque", "ztorque", "verticalSpeed",
      "verticalDistance", "horizontalSpeed", "spinSpeed"},
     {}},
    {"ScrollingTextures",
     {"horizontalScrollSpeed", "verticalScrollSpeed", "scroll"},
     {"DoActivateTrigger"}},
    {"Rotate", {"angle"}, {}},
    {"RotationScript", {}, {}},
    {"RotatingTyres", {}, {}},
    {"shrkAnimationScript", {"Shark"}, {}},
    {"DisableObjecta", {}, {"DisableObjects"}},
    {"UiAnchor", {}, {"setanchors"}},
    {"TESTSCRIPT", {}, {}},
    {"CrowdData", {"Crowd"}, {}},
};

class SceneryTypesTest : public SceneryTest {};

TEST_F(SceneryTypesTest, EveryComponentIsRegisteredUnderItsNameWithItsFields) {
    for (const Reflected& r : kTypes) {
        SCOPED_TRACE(r.type);
        const TypeInfo* info = TypeRegistry::Global().Find(r.type);
        ASSERT_NE(info, nullptr);
        std::vector<std::string> fields;
        for (const FieldInfo& f : info->fields) fields.push_back(f.name);
        // Compares whole lists, so an added, dropped or reordered field fails too. Operations are
        // looser: those listed must be found, and further ones are allowed.
        EXPECT_EQ(fields, r.fields);
        for (const std::string& op : r.operations) EXPECT_NE(info->FindMethod(op), nullptr) << op;
    }
}

TEST_F(SceneryTypesTest, TestScriptLogsTheNameOfWhatItsObjectHits) {
    GameObject* deck = Object("Deck", {0, -0.5f, 0});
    // The box is 1 m high and centred at -0.5, so its top lies at y = 0. The ball, of radius 0.5,
    // falls 1.5 m from its start and lands after about 0.55 s, well within the 2 s run.
    deck->AddComponent<BoxCollider>()->size = {10, 1, 10};
    Rigidbody* ball = Ball("Ball", {0, 2, 0});
    ball->useGravity = true;
    ball->gameObject().AddComponent<game::TESTSCRIPT>();
    Run(2);
    EXPECT_EQ(LogCount("Deck"), 1) << "once, when the contact begins";
}

}  // namespace
}  // namespace scenerytest
