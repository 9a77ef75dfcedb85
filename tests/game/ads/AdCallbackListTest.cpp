/*
 * Checks a callback list keyed by owning component: one entry per owner, called in the order
 * added, and dropped once the owner is destroyed. The callbacks append letters to a shared string,
 * so its content shows both which of them ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "game/ads/AdCallbackList.h"

namespace {

using adstest::AdsTest;
using game::AdCallbackList;

class CallbackListTest : public AdsTest {
  protected:
    engine::Component& Owner(const std::string& name) {
        // Any component will do; the settings holder does nothing of its own.
        return *engine->scene().CreateObject(name)->AddComponent<game::MediationSettings>();
    }
    std::string calls;
};

TEST_F(CallbackListTest, EachOwnerHasOneEntryCalledInTheOrderAdded) {
    AdCallbackList list;
    engine::Component& a = Owner("A");
    engine::Component& b = Owner("B");
    list.Add(a, [&] { calls += "a"; });
    list.Add(b, [&] { calls += "b"; });
    list.Add(a, [&] { calls += "A"; });  // replaces a's first entry
    EXPECT_EQ(list.size(), 2u);
    list.CallAll();
    // Adding a again moves it behind b; replacing it in place would have given "Ab".
    EXPECT_EQ(calls, "bA");
    list.Remove(b);
    list.Remove(b);
    EXPECT_FALSE(list.Contains(b));
    list.CallAll();
    EXPECT_EQ(calls, "bAA");
}

TEST_F(CallbackListTest, AnEntryWhoseOwnerIsGoneIsNeverCalled) {
    AdCallbackList list;
    engine::Component& a = Owner("A");
    engine::Component& b = Owner("B");
    list.Add(a, [&] { calls += "a"; });
    list.Add(b, [&] { calls += "b"; });
    engine->Destroy(&a.gameObject());
    Frames(1);
    EXPECT_EQ(list.size(), 1u);
    list.CallAll();
    EXPECT_EQ(calls, "b");
}

TEST_F(CallbackListTest, AnOperationThatTakesALaterOneOutKeepsItFromBeingCalled) {
    AdCallbackList list;
    engine::Component& a = Owner("A");
    engine::Component& b = Owner("B");
    list.Add(a, [&] {
        calls += "a";
        // This happens while CallAll is still going through the list, so CallAll has to respect
        // removals made by the callbacks it runs.
        list.Remove(b);
    });
    list.Add(b, [&] { calls += "b"; });
    list.CallAll();
    EXPECT_EQ(calls, "a");
}

}  // namespace
