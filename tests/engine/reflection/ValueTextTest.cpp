/*
 * Checks both directions between typed values and the text scripts use: FormatSlot writes a value
 * out, and ParseIntoSlot stores text in the variable a slot points at or explains why it cannot.
 * SlotOf joins a variable's address to its type description, which is what lets one pair of
 * functions serve all these kinds. The fixture owns an engine because references are looked up by
 * path in its scene. Refused text must leave the variable as it was.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/TestCounter.h"
#include "app/TestKit.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/reflection/ValueText.h"

namespace {

using engine::DescOf;
using engine::FormatSlot;
using engine::ParseIntoSlot;
using engine::Slot;

// Has no names registered, so it is written and read as a bare number.
enum class Unnamed { A, B };

// The slot holds only the address, so the variable must outlive it.
template <class T>
Slot SlotOf(T& v) {
    return {&v, DescOf<T>()};
}

class ValueTextTest : public ::testing::Test {
  protected:
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.build = "";
        return o;
    }
    // Returns an empty string on success and the error otherwise, so one comparison checks the
    // outcome and shows the reason when it fails.
    template <class T>
    std::string Parse(T& v, std::string_view text) {
        std::string error;
        return ParseIntoSlot(SlotOf(v), text, engine, error) ? "" : error;
    }

    engine::Engine engine{Options()};
};

TEST_F(ValueTextTest, FormatsEachKindAsScriptsWriteIt) {
    float f = 0.1f, tiny = 1e-5f, big = 1e7f;
    int32_t i = -42;
    bool b = true;
    std::string s = "Cash: 0";
    engine::Vector3 v{1, 2.5f, -3};
    engine::Vector2 v2{0.25f, 4};
    engine::Color c{1, 0.5f, 0, 0.25f};
    auto mode = app::testkit::TestMode::Running;
    Unnamed unnamed = Unnamed::B;
    engine::Ptr<engine::GameObject> none;
    std::vector<int32_t> list{4, 5};
    EXPECT_EQ(FormatSlot(SlotOf(f)), "0.1");
    // Very small and very large floats switch to an exponent with a sign and two digits.
    EXPECT_EQ(FormatSlot(SlotOf(tiny)), "1E-05");
    EXPECT_EQ(FormatSlot(SlotOf(big)), "1E+07");
    EXPECT_EQ(FormatSlot(SlotOf(i)), "-42");
    EXPECT_EQ(FormatSlot(SlotOf(b)), "true");
    EXPECT_EQ(FormatSlot(SlotOf(s)), "Cash: 0");
    EXPECT_EQ(FormatSlot(SlotOf(v)), "1 2.5 -3");
    EXPECT_EQ(FormatSlot(SlotOf(v2)), "0.25 4");
    EXPECT_EQ(FormatSlot(SlotOf(c)), "1 0.5 0 0.25");
    EXPECT_EQ(FormatSlot(SlotOf(mode)), "Running");
    EXPECT_EQ(FormatSlot(SlotOf(unnamed)), "1");
    EXPECT_EQ(FormatSlot(SlotOf(none)), "null");
    EXPECT_EQ(FormatSlot(SlotOf(list)), "[4, 5]");
    // A slot without a variable prints like an empty reference.
    EXPECT_EQ(FormatSlot({}), "null");
}

TEST_F(ValueTextTest, ReferencesPrintAsPathsAndAssetsAsShortNames) {
    engine::GameObject* root = engine.scene().CreateObject("Canvas");
    engine::GameObject* child = engine.scene().CreateObject("Cash Text", root);
    engine::Ptr<engine::GameObject> ref(child);
    EXPECT_EQ(FormatSlot(SlotOf(ref)), "Canvas/Cash Text");
    EXPECT_EQ(engine::AssetShortName("audio/btn_click"), "btn_click");
    // Both the folders and the extension are dropped.
    EXPECT_EQ(engine::AssetShortName("resources/PlayerVehicles/Speeder.json"), "Speeder");
    EXPECT_EQ(engine::AssetShortName("plain"), "plain");
}

TEST_F(ValueTextTest, FloatsReadBackBitForBit) {
    // Hard cases for short decimal text: a repeating fraction, negative zero, a subnormal, the
    // largest finite float and 2^24, where whole numbers stop being exact.
    for (float f : {0.1f, 1.0f / 3.0f, 87.5f, -0.0f, 1e-38f, 3.4028235e38f, 16777216.0f}) {
        float back = 0;
        float copy = f;
        ASSERT_EQ(Parse(back, FormatSlot(SlotOf(copy))), "") << f;
        // Compares the bytes because == treats -0 and 0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &f, sizeof f), 0) << FormatSlot(SlotOf(copy));
    }
}

TEST_F(ValueTextTest, ParsesPlainKinds) {
    int32_t i = 0;
    EXPECT_EQ(Parse(i, "-17"), "");
    EXPECT_EQ(i, -17);
    bool b = false;
    EXPECT_EQ(Parse(b, "true"), "");
    EXPECT_TRUE(b);
    engine::Vector3 v;
    EXPECT_EQ(Parse(v, "0 20  -1.5"), "");
    EXPECT_EQ(v, engine::Vector3(0, 20, -1.5f));
    engine::Color c;
    EXPECT_EQ(Parse(c, "#FF000080"), "");
    // The last pair of digits is alpha: hex 80 is 128, about 0.502 of 255.
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    // The variable still holds that alpha, so this shows that three numbers set it to 1 and do not
    // keep the old one.
    EXPECT_EQ(Parse(c, "0 1 0"), "");
    EXPECT_EQ(c, engine::Color(0, 1, 0, 1));
    engine::Quaternion q;
    // Three numbers are read as Euler angles in degrees.
    EXPECT_EQ(Parse(q, "0 90 0"), "");
    EXPECT_NEAR(q.eulerAngles().y, 90, 1e-3);
    auto mode = app::testkit::TestMode::Idle;
    EXPECT_EQ(Parse(mode, "Done"), "");
    EXPECT_EQ(mode, app::testkit::TestMode::Done);
    EXPECT_EQ(Parse(mode, "1"), "");
    EXPECT_EQ(mode, app::testkit::TestMode::Running);
}

TEST_F(ValueTextTest, RefusesBadTextAndKeepsTheValue) {
    int32_t i = 7;
    EXPECT_NE(Parse(i, "1.5").find("whole number"), std::string::npos);
    // Above the int32 maximum of 2147483647, so it must be refused and not wrapped.
    EXPECT_NE(Parse(i, "99999999999").find("whole number"), std::string::npos);
    EXPECT_EQ(i, 7);
    float f = 2;
    EXPECT_NE(Parse(f, "2,5").find("number"), std::string::npos);
    EXPECT_EQ(f, 2);
    bool b = true;
    EXPECT_NE(Parse(b, "yes").find("true or false"), std::string::npos);
    engine::Vector3 v{1, 1, 1};
    EXPECT_NE(Parse(v, "1 2").find("3 numbers"), std::string::npos);
    // The first two numbers are good, so storing them one at a time would leave 1 2 1 behind.
    EXPECT_NE(Parse(v, "1 2 x").find("3 numbers"), std::string::npos);
    EXPECT_EQ(v, engine::Vector3(1, 1, 1));
    engine::Color c;
    EXPECT_NE(Parse(c, "#FF00").find("#RRGGBB"), std::string::npos);
    auto mode = app::testkit::TestMode::Idle;
    std::string why = Parse(mode, "Flying");
    EXPECT_NE(why.find("one of Idle Running Done"), std::string::npos) << why;
    // The numbers just past either end of the three named values.
    for (const char* outside : {"3", "-1"}) {
        why = Parse(mode, outside);
        EXPECT_NE(why.find("is not a value of this enum"), std::string::npos) << outside;
    }
    EXPECT_EQ(mode, app::testkit::TestMode::Idle);
    Unnamed unnamed = Unnamed::A;
    EXPECT_EQ(Parse(unnamed, "5"), "") << "an enum without names takes any number";
    std::vector<int32_t> list;
    // Lists can be written as text but not read back.
    EXPECT_NE(Parse(list, "[1]").find("list"), std::string::npos);
}

TEST_F(ValueTextTest, ObjectReferencesByPathOrNull) {
    app::testkit::RegisterTestKitTypes();
    engine::GameObject* target = engine.scene().CreateObject("Target");
    auto* counter = target->AddComponent<app::testkit::TestCounter>();
    engine::Ptr<engine::GameObject> ref;
    EXPECT_EQ(Parse(ref, "Target"), "");
    EXPECT_EQ(ref.get(), target);
    EXPECT_EQ(Parse(ref, "null"), "");
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_NE(Parse(ref, "Nowhere").find("no object"), std::string::npos);

    engine::Ptr<app::testkit::TestCounter> partner;
    // A component reference takes the path of the object and finds the component of its own type
    // there.
    EXPECT_EQ(Parse(partner, "Target"), "");
    EXPECT_EQ(partner.get(), counter);
    engine.scene().CreateObject("Bare");
    // The object exists but lacks the component, which gives a different error from an unknown
    // path and keeps the old reference.
    EXPECT_NE(Parse(partner, "Bare").find("no component"), std::string::npos);
    EXPECT_EQ(partner.get(), counter);
}

}  // namespace
