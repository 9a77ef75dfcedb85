/*
 * Checks the click lists that scene data can carry: calls that name a target object, a component
 * type, a method and an argument as text. CallProbe offers one method for each kind of parameter
 * and writes down what it was called with, so a test compares that journal with the expected order
 * and values. Faulty calls are examined from two sides, by the errors Invoke logs while carrying
 * on, and by the text ValidateCall returns without running anything. Listeners added from code are
 * covered too, since they run after the list and are not copied with it.
 */
#include <stdexcept>

#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace uitest {

enum class Gear { Neutral, Forward, Reverse };
// The parameter is there only to select this overload by its type. The function shares Gear's
// namespace so that argument-dependent lookup can find it, and the table is static because a
// reference to it is returned.
const EnumTable& DescribeEnum(Gear) {
    static const EnumTable t = {{"Neutral", 0}, {"Forward", 1}, {"Reverse", 2}};
    return t;
}

/// Operations of every parameter kind a click list can pass, journalled.
class CallProbe : public Component {
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Add(int32_t n) { calls.push_back("Add " + std::to_string(n)); }
    // std::to_string prints a float with six decimals, so 1.5 is noted as "1.500000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Toggle(bool b) { calls.push_back(b ? "Toggle true" : "Toggle false"); }
    void Say(std::string s) { calls.push_back("Say '" + s + "'"); }
    void Shift(Gear g) { calls.push_back("Shift " + std::to_string(static_cast<int>(g))); }
    // Registered with two parameters so that there is something a click list must refuse.
    void Both(int32_t, int32_t) { calls.push_back("Both"); }
    void Follow(GameObject* o) { calls.push_back("Follow " + (o ? o->name() : "none")); }
    void Fail() { throw std::runtime_error("boom"); }
    // A click list finds methods by the names registered here, so a new probe method has to be
    // added to this chain before a test can call it.
    static void Describe(TypeBuilder<CallProbe>& c) {
        c.METHOD(Ping)
            .METHOD(Add)
            .METHOD(Scale)
            .METHOD(Toggle)
            .METHOD(Say)
            .METHOD(Shift)
            .METHOD(Both)
            .METHOD(Follow)
            .METHOD(Fail);
    }
};

}  // namespace uitest

namespace {

using Strings = std::vector<std::string>;

class UiEventTest : public UiTest {
  protected:
    UiEventTest() {
        // The registry is global, while the fixture is built anew for each test, so within one
        // process this type is added repeatedly.
        TypeRegistry::Global().Add<CallProbe>("CallProbe");
        target = engine.scene().CreateObject("Target");
        probe = target->AddComponent<CallProbe>();
    }
    // Builds a call on the probe with a text argument and no object; CallWith does the reverse,
    // leaving the text empty.
    PersistentCall Call(std::string method, std::string arg = "") {
        return {target, "CallProbe", std::move(method), std::move(arg), nullptr};
    }
    PersistentCall CallWith(std::string method, GameObject* object) {
        return {target, "CallProbe", std::move(method), "", object};
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (auto& l : engine.log().lines())
            if (l.level == Log::Level::Error) out.push_back(l.text);
        return out;
    }

    GameObject* target = nullptr;
    CallProbe* probe = nullptr;
};

TEST_F(UiEventTest, CallsRunInOrderWithTheirArgumentReadByParameterKind) {
    UiEvent e;
    // Booleans are read whatever the case of their first letter, an enum is given by name or by
    // number, and an empty text is a valid string argument for Say.
    e.calls = {Call("Add", "-3"),        Call("Scale", "1.5"),     Call("Toggle", "true"),
               Call("Toggle", "False"),  Call("Say", "two words"), Call("Say", ""),
               Call("Shift", "Reverse"), Call("Shift", "1"),       Call("Ping")};
    e.Invoke();
    EXPECT_EQ(probe->calls, (Strings{"Add -3", "Scale 1.500000", "Toggle true", "Toggle false",
                                     "Say 'two words'", "Say ''", "Shift 2", "Shift 1", "Ping"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(UiEventTest, AnOperationTakingASceneObjectGetsTheCallsObjectArgument) {
    GameObject* panel = engine.scene().CreateObject("Panel");
    UiEvent e;
    e.calls = {CallWith("Follow", panel), CallWith("Follow", nullptr)};
    e.Invoke();
    // The list still refers to the panel when it runs the second time. The journal then shows
    // "none" for both entries: one lost its object, the other never had one.
    engine.Destroy(panel);
    engine.Step();
    // A reference to an object destroyed since passes no object.
    e.Invoke();
    EXPECT_EQ(probe->calls, (Strings{"Follow Panel", "Follow none", "Follow none", "Follow none"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(UiEventTest, CodeListenersRunAfterTheCallsUntilRemoved) {
    UiEvent e;
    e.calls = {Call("Ping")};
    int first = e.AddListener([&] { probe->calls.push_back("first"); });
    e.AddListener([&] { probe->calls.push_back("second"); });
    e.Invoke();
    // The number from AddListener identifies one listener, so "second" stays. Removing all
    // listeners later leaves the list itself alone, and the last Invoke still notes "Ping".
    e.RemoveListener(first);
    e.Invoke();
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(probe->calls, (Strings{"Ping", "first", "second", "Ping", "second", "Ping"}));
}

TEST_F(UiEventTest, ACopyKeepsTheCallsButNotTheListeners) {
    // Copying an object (a template instance) carries scene data, not code hooks.
    UiEvent e;
    e.calls = {Call("Ping")};
    e.AddListener([&] { probe->calls.push_back("listener"); });
    UiEvent copy = e;
    copy.Invoke();
    EXPECT_EQ(probe->calls, Strings{"Ping"});
    EXPECT_EQ(copy.listenerCount(), 0u);
}

TEST_F(UiEventTest, ABadCallIsLoggedAndSkippedWhileTheOthersRun) {
    UiEvent e;
    // Four calls fail in four ways: an unknown method, no target, a thrown exception and an
    // unreadable argument. The good call comes last, so it runs only if none of the others stops
    // the list.
    e.calls = {Call("Missing"),
               {nullptr, "CallProbe", "Ping", "", nullptr},
               Call("Fail"),
               Call("Add", "x"),
               Call("Ping")};
    e.AddListener([&] { probe->calls.push_back("listener"); });
    e.Invoke(&engine.log(), "Button 'Menu/Play'");
    EXPECT_EQ(probe->calls, (Strings{"Ping", "listener"}));
    Strings errors = Errors();
    ASSERT_EQ(errors.size(), 4u);
    // The message opens with the text passed to Invoke, followed by the call's position in the
    // list counted from 0.
    EXPECT_EQ(errors[0],
              "Button 'Menu/Play': click list call 0 (CallProbe.Missing): CallProbe has no "
              "operation 'Missing'");
    EXPECT_NE(errors[1].find("call 1 (CallProbe.Ping): no target object"), std::string::npos)
        << errors[1];
    EXPECT_NE(errors[2].find("failed: boom"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("argument 'x' is not a whole number"), std::string::npos) << errors[3];
}

TEST_F(UiEventTest, ValidationNamesWhatIsWrongWithACall) {
    GameObject* bare = engine.scene().CreateObject("Bare");
    // An empty string means the call is valid. Gear holds 0 to 2, so "2" is accepted and "7"
    // refused, although both are numbers. An argument given to a method that cannot use it is an
    // error as well, not something to be dropped.
    struct Case {
        PersistentCall call;
        const char* error;  // empty: valid
    } cases[] = {
        {Call("Ping"), ""},
        {Call("Shift", "Forward"), ""},
        {{nullptr, "CallProbe", "Ping", "", nullptr}, "no target object"},
        {{target, "NoSuchType", "Ping", "", nullptr}, "unknown component type 'NoSuchType'"},
        {{bare, "CallProbe", "Ping", "", nullptr}, "object 'Bare' has no CallProbe component"},
        {Call("Pong"), "CallProbe has no operation 'Pong'"},
        {Call("Both", "1"), "operation 'Both' takes 2 arguments; a click list passes at most one"},
        {Call("Ping", "3"), "operation 'Ping' takes no argument, but '3' is given"},
        {Call("Add", ""), "argument '' is not a whole number"},
        {Call("Add", "2.5"), "argument '2.5' is not a whole number"},
        {Call("Scale", "fast"), "argument 'fast' is not a number"},
        {Call("Toggle", "yes"), "argument 'yes' is not true or false"},
        {Call("Shift", "Sideways"), "argument 'Sideways' is not an enum name or number"},
        {Call("Shift", "2"), ""},
        {Call("Shift", "7"), "argument '7' is not an enum name or number"},
        {Call("Follow", "Target"),
         "operation 'Follow' takes a scene object, given as objectArg, not 'Target'"},
        {CallWith("Follow", bare), ""},
        {CallWith("Ping", bare), "operation 'Ping' takes no argument, but objectArg is given"},
        {CallWith("Add", bare), "operation 'Add' takes no scene object, but objectArg is given"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UiEvent::ValidateCall(c.call), c.error)
            << c.call.method << "(" << c.call.arg << ")";

    UiEvent list;
    // Validating a whole list puts the position in front of the reason, here 1 for the second
    // call. Once that call is removed the result is empty.
    list.calls = {Call("Ping"), Call("Pong")};
    EXPECT_EQ(UiEvent::Validate(list),
              "click list call 1 (CallProbe.Pong): CallProbe has no operation 'Pong'");
    list.calls.pop_back();
    EXPECT_EQ(UiEvent::Validate(list), "");
}

TEST_F(UiEventTest, AButtonClickRunsItsListAgainstTheTarget) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* play = MakeButton(canvas, "Play");
    // Only the list is replaced, so the fixture's own record of the click still receives "Play"
    // beside the probe's "Add 7".
    play->onClick.calls = {Call("Add", "7")};
    Click(&play->gameObject());
    EXPECT_EQ(probe->calls, Strings{"Add 7"});
    EXPECT_EQ(clicks, Strings{"Play"});
}

}  // namespace
