#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflection/TypeRegistry.h"

namespace {

enum class Gear { Low, High };

// Statics of every shape a game component registers: plain values, a list, an enum, and
// a scene-wide `instance` reference.
class StaticHolder : public engine::Component {
  public:
    static inline int32_t count = 3;
    static inline std::string label = "start";
    static inline bool flag = false;
    static inline Gear gear = Gear::Low;
    static inline std::vector<int32_t> items = {1, 2};
    static inline engine::Ptr<StaticHolder> instance;

    static void Describe(engine::TypeBuilder<StaticHolder>& c) {
        c.STATIC_FIELD(count)
            .STATIC_FIELD(label)
            .STATIC_FIELD(flag)
            .STATIC_FIELD(gear)
            .STATIC_FIELD(items)
            .STATIC_FIELD(instance);
    }
};

// Inherits the holder's statics through base(), so they are described twice.
class DerivedHolder : public StaticHolder {
  public:
    static void Describe(engine::TypeBuilder<DerivedHolder>& c) { c.base<StaticHolder>(); }
};

void Scramble(StaticHolder& live) {
    StaticHolder::count = 99;
    StaticHolder::label = "changed";
    StaticHolder::flag = true;
    StaticHolder::gear = Gear::High;
    StaticHolder::items = {7, 8, 9};
    StaticHolder::instance = &live;
}

void ExpectStartingValues() {
    EXPECT_EQ(StaticHolder::count, 3);
    EXPECT_EQ(StaticHolder::label, "start");
    EXPECT_FALSE(StaticHolder::flag);
    EXPECT_EQ(StaticHolder::gear, Gear::Low);
    EXPECT_EQ(StaticHolder::items, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(StaticHolder::instance.get(), nullptr);
}

// Registration takes each static's value as its starting value; a reset puts it back,
// references included, and a later description (another registry, a derived type's
// copy) does not move it.
TEST(StaticFieldsTest, ResetPutsEveryDescribedStaticBackToItsValueAtRegistration) {
    engine::TypeRegistry first;
    first.Add<StaticHolder>("StaticHolder");
    StaticHolder live;
    Scramble(live);

    engine::TypeRegistry second;
    second.Add<DerivedHolder>("DerivedHolder");
    ASSERT_EQ(StaticHolder::instance.get(), &live);
    engine::TypeRegistry::ResetStatics();
    ExpectStartingValues();

    // Again: the starting values are kept, not used up.
    Scramble(live);
    engine::TypeRegistry::ResetStatics();
    ExpectStartingValues();

    // Writes through reflection are what scripts do; they are reset the same way.
    const engine::FieldInfo* field = second.Find("DerivedHolder")->FindField("count");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isStatic);
    *static_cast<int32_t*>(field->locate(nullptr)) = 42;
    EXPECT_EQ(StaticHolder::count, 42);
    engine::TypeRegistry::ResetStatics();
    EXPECT_EQ(StaticHolder::count, 3);
}

}  // namespace
