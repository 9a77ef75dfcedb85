#include "ScriptFixture.h"
#include "app/CheckCommands.h"
#include "app/RunCommands.h"
#include "app/ScriptRegistry.h"
#include "app/SetupCommands.h"

namespace {

using apptest::LoadLine;

// An alias of the fixture, so that the tests here are reported under their own suite name.
class ScriptRunnerTest : public apptest::ScriptFixture {};

TEST_F(ScriptRunnerTest, FailedCheckNamesFileAndLineAndTheScriptGoesOn) {
    std::string file = Write("cash.scenario",
                             "store set int Cash 1\n"
                             "expect store int Cash == 2\n"
                             "expect store int Cash == 1\n");
    EXPECT_EQ(Run({file}), 1);
    EXPECT_EQ(out.str(), file + ":2: expected store int Cash == 2 got 1\n1 passed, 1 failed\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptRunnerTest, ErrorStopsTheScriptWithStatusTwo) {
    std::string file = Write("error.scenario",
                             "expect store has K == false\n"
                             "\n"
                             "frobnicate now\n"
                             "expect store has K == true\n");
    EXPECT_EQ(Run({file}), 2);
    EXPECT_EQ(err.str(), file + ":3: unknown command \"frobnicate\"\n");
    EXPECT_EQ(out.str(), "1 passed, 0 failed\n");
}

TEST_F(ScriptRunnerTest, OtherFilesStillRunAndAnErrorOutranksAFailure) {
    std::string bad = Write("bad.scenario", "frames x\n");
    std::string failing = Write("failing.scenario", "expect store int K == 1\n");
    // Write returns the path even though its folder "missing" does not exist, so no such file is
    // made and the runner is handed a path that it cannot open. Status 2 from the two errors wins
    // over status 1 from the failed check.
    EXPECT_EQ(Run({bad, failing, Write("missing/none.scenario", "")}), 2);
    EXPECT_NE(err.str().find(bad + ":1: expected a whole number"), std::string::npos) << Printed();
    // An int that was not stored reads as 0, which makes this a failed check and not an error.
    EXPECT_NE(out.str().find(failing + ":1: expected store int K == 1 got 0\n"), std::string::npos);
    // No line is to blame, so none is named.
    EXPECT_NE(err.str().find("none.scenario: cannot read the script file\n"), std::string::npos)
        << Printed();
    // The closing line sums up all the files. Errors are not counted as failed checks, so the only
    // count is the one from the failing file.
    EXPECT_TRUE(out.str().ends_with("0 passed, 1 failed\n"));
}

TEST_F(ScriptRunnerTest, EachFileStartsFreshUnlessGivenADataDirectory) {
    // Leaves a trace in every place that a later file could see: the store, the time scale, the
    // log and static fields of several classes. Static fields outlive the scene and the engine, so
    // a new engine alone would not clear them.
    std::string writer = Write("writer.scenario", LoadLine("runner_counters.json") +
                                                      "\nstore set int K 1\ncall "
                                                      "TestCounter.SetTimeScale 0\n"
                                                      "set TestCounter.instances 7\n"
                                                      "set MainMenuDazoDudozav.SL zz\n"
                                                      "set MediationSettings.userConsent true\n"
                                                      "set SteeringWheel.riderPose 2\n");
    std::string fresh = Write("fresh.scenario",
                              "expect store has K == false\nexpect timescale == 1\n"
                              "expect log count \"TestCounter Counter Awake\" == 0\n"
                              "expect TestCounter.instances == 0\n"
                              "expect MainMenuDazoDudozav.SL == \"\"\n"
                              "expect MediationSettings.userConsent == false\n"
                              "expect SteeringWheel.riderPose == 0\n");
    // The order matters, since fresh has something to disprove only after writer has run. The
    // seven passes are all from fresh; writer makes no checks.
    EXPECT_EQ(Run({writer, fresh}), 0) << Printed();
    EXPECT_EQ(out.str(), "7 passed, 0 failed\n") << Printed();

    std::string kept = Write("kept.scenario", "expect store int K == 1\n");
    // With a data directory named, both files use the same store, so the 1 that writer saved is
    // still there for kept to read.
    app::ScriptOptions shared;
    shared.dataDir = dir_->path() / "data";
    EXPECT_EQ(Run({writer, kept}, shared), 0) << Printed();
}

// One bad script line and a part of the message that it must give.
struct BadLine {
    // False runs the line with no scene loaded, for errors that depend on that or must come up
    // even then.
    bool loadScene;
    const char* line;
    const char* why;
};

// Every bad line is an error naming its line, never a crash and never a quiet pass.
TEST_F(ScriptRunnerTest, BadLinesAreErrorsThatSayWhy) {
    // Words that name nothing the language knows are errors, in contrast to objects that are
    // merely absent when a check reads them. So an unknown field in a check is an error even
    // without a scene. A quoted first word is refused as a command: "frames" in quotes is unknown
    // although frames exists. Where a known command has the wrong shape, the message must show its
    // usage.
    const BadLine cases[] = {
        {true, "frobnicate", "unknown command \"frobnicate\""},
        {true, "\"frames\" 1", "unknown command \"frames\""},
        {true, "key press Escape", "bad form of \"key\" (usage: key down NAME"},
        {true, "kit steerwheel true", "bad form of \"kit\" (usage: kit steeringwheel true|false"},
        {true, "trigger foo", "bad form of \"trigger\" (usage: trigger enter DESIGNATOR1"},
        {true, "expect kit foo == true",
         "bad form of the check \"kit\" (usage: expect kit steeringwheel == true|false"},
        {true, "until kit foo == true timeout 1", "bad form of the check \"kit\""},
        {true, "expect store foo K == 1", "bad form of the check \"store\" (usage: expect store"},
        {true, "expect log foo == 1", "bad form of the check \"log\" (usage: expect log"},
        {true, "print NoSuchType.count", "unknown type \"NoSuchType\""},
        {true, "print TestCounter.nosuch", "TestCounter has no field \"nosuch\""},
        {true, "frames -1", "whole number from 0"},
        {true, "frames", "missing argument (usage: frames N)"},
        {true, "frames 1 2", "too many arguments"},
        {true, "wait soon", "number of at least 0"},
        {true, "fps 0", "more than 0"},
        {true, "expect TestCounter.count", "missing argument"},
        {true, "expect TestCounter.count === 1", "expected an operator"},
        {true, "expect TestCounter.count == 1 ~x", "tolerance \"~x\""},
        {true, "expect TestCounter.count ==", "missing argument"},
        {true, "expect NoSuchType.count == 1", "unknown type \"NoSuchType\""},
        {true, "expect TestCounter.nosuch == 1", "TestCounter has no field \"nosuch\""},
        {false, "expect TestCounter.nosuch == 1", "TestCounter has no field \"nosuch\""},
        {true, "expect @Counter:Transform.spin == 1", "Transform has no field \"spin\""},
        {true, "expect TestCounter.count.x == 1", ".x does not apply"},
        {true, "expect TestCounter.partner:TestCounter.target.x == 1",
         "follows an object reference"},
        {true, "expect TestCounter.items:TestCounter.count == 1", "needs an object before it"},
        {true, "expect TestCounter.count[0] == 1", "needs a list"},
        {true, "expect TestCounter.entries.count.x == 1", ".x does not apply"},
        {true, "expect Bad-Designator == 1", "bad designator"},
        {false, "set TestCounter.count 1", "no TestCounter in the scene"},
        {true, "set TestCounter.count many", "expected a whole number"},
        {true, "set TestCounter.items.count 3", "read-only"},
        {true, "set @Counter 3", "not a field"},
        {true, "set TestCounter.target @Nothing", "yields no object"},
        {false, "call TestCounter.Bump", "no component for \"TestCounter\""},
        {true, "call TestCounter", "does not name an operation"},
        {true, "call TestCounter.Fly", "TestCounter has no operation \"Fly\""},
        {true, "call TestCounter.Add", "takes 1 argument(s) (int), got 0"},
        {true, "call TestCounter.Add x", "argument \"x\""},
        {true, "call TestCounter.Follow @Nothing", "yields no TestCounter"},
        {true, "call @Counter:Transform.position", "Transform has no operations"},
        {true, "load nosuch.json", "no scene file \"nosuch.json\""},
        {true, "load 99", "cannot load 99"},
        {true, "load Nowhere", "cannot load Nowhere: LoadScene: no scene named 'Nowhere'"},
        {true, "store set int K 1.5", "not a 32-bit whole number"},
        {true, "store set float K x", "not a number"},
        {true, "platform windows", "unknown platform"},
        {true, "build nosuch", "build \"nosuch\" cannot be used"},
        {true, "print \"unclosed", "is not closed"},
        {true, "keep a-b TestCounter.count", "a kept name is letters"},
        {true, "expect TestCounter.count == %nothing", "nothing kept as \"nothing\""},
        {true, "preset TestCounter.nosuch 1", "TestCounter has no field \"nosuch\""},
        {true, "preset TestCounter.count abc", "whole number"},
        {true, "preset Nothing.count 1", "unknown type \"Nothing\""},
        {true, "preset TestCounter.target @Counter", "a reference cannot be preset"},
        {true, "click @Nothing", "yields no object (no object at @Nothing)"},
        {true, "click @Counter", "cannot point at Counter: it has no RectTransform"},
        {true, "activate @Counter maybe", "expected true or false"},
        {true, "enable @Counter false", "is an object; name one of its components"},
        {true, "expect exists TestCounter.count == true", "is a value"},
        {true, "type @Counter hello", "has no InputField"},
        {true, "until TestCounter.count == 1 timeout -1", "at least 0"},
        {true, "expect call TestCounter.Twice 2", "missing argument"},
        {true, "expect call TestCounter.Twice 2 3 == 4", "takes 1 argument(s) (int), got 2"},
        {true, "expect call TestCounter.target:TestCounter.Fly == 1",
         "TestCounter has no operation \"Fly\""},
        {true, "expect call TestCounter.target:TestCounter.Twice == 1", "takes 1 argument(s)"},
        {true, "expect call TestCounter.target.Twice 2 == 4", "no component for"},
        {true, "call TestCounter.target:TestCounter.Bump",
         "no component for \"TestCounter.target:TestCounter\" (the reference before "
         ":TestCounter is empty)"},
        {true, "call TestCounter[1].partner.Bump", "(the reference is empty)"},
    };
    for (const BadLine& c : cases) {
        std::string text = (c.loadScene ? LoadLine("runner_counters.json") : "frames 0") + "\n" +
                           c.line + "\nexpect store has NeverReached == true\n";
        std::string file = Write("bad.scenario", text);
        EXPECT_EQ(Run({file}), 2) << c.line << "\n" << Printed();
        // Position 0 means that the error is the first thing on standard error, so the load itself
        // printed nothing there.
        EXPECT_EQ(err.str().find(file + ":2: "), 0u) << c.line << "\n" << Printed();
        EXPECT_NE(err.str().find(c.why), std::string::npos) << c.line << "\n" << Printed();
        // With no failure counted, the third line was not run, so the script did stop at the bad
        // one.
        EXPECT_EQ(out.str(), "0 passed, 0 failed\n") << c.line;
    }
}

// A documented command that no module of this build provides is an error that says so.
TEST_F(ScriptRunnerTest, DocumentedCommandsWithoutTheirModuleAreNotAvailable) {
    // A registry with just the set-up, run and check commands, in place of the default one that
    // the fixture uses. The names below are documented, so the message must differ from that for
    // an unknown command.
    app::ScriptRegistry core;
    app::RegisterSetupCommands(core);
    app::RegisterRunCommands(core);
    app::RegisterCheckCommands(core);
    const BadLine cases[] = {
        {false, "teleport @Counter 0 0 0", "\"teleport\" is not available in this build"},
        {false, "screenshot a.png", "\"screenshot\" is not available in this build"},
        {false, "kit steeringwheel true", "\"kit\" is not available in this build"},
        {false, "expect kit steeringwheel == true",
         "the check \"kit\" is not available in this build"},
        {false, "expect consent == true", "the check \"consent\" is not available in this build"},
        {false, "expect ads == \"\"", "the check \"ads\" is not available in this build"},
    };
    for (const BadLine& c : cases) {
        std::string file = Write("bad.scenario", std::string("frames 0\n") + c.line + "\n");
        // The runner is built directly here, not through the fixture's Run, which would have
        // cleared both streams. Without this the text of an earlier case would still be there and
        // the position 0 check would look at the old error.
        out.str("");
        err.str("");
        EXPECT_EQ(app::ScriptRunner(core, {}, out, err).Run({file}), 2) << c.line;
        EXPECT_EQ(err.str().find(file + ":2: "), 0u) << c.line << "\n" << Printed();
        EXPECT_NE(err.str().find(c.why), std::string::npos) << c.line << "\n" << Printed();
    }
}

TEST_F(ScriptRunnerTest, AbsentThingsAreNullAndFailCleanly) {
    std::string file = Write("null.scenario", LoadLine("runner_counters.json") + R"(
expect TestCounter[1].items[5] == 3
expect @Nothing:TestCounter.count == 1
expect TestCounter.target:TestCounter.count == 1
expect TestCounter[5].count == 1
expect active @Nothing == true
expect text @Nothing == "x"
expect text TestCounter.target == "x"
expect text TestCounter[1].partner == "x"
expect color TestCounter.target == "1 1 1 1"
expect call TestCounter.target:TestCounter.Twice 2 == 4
expect call TestCounter[1].partner.Twice 2 == 4
expect call @Nothing:TestCounter.Twice 2 == 4
until call TestCounter.target:TestCounter.Twice 2 == 4 timeout 0.1
expect TestCounter[1].items[5] == null
expect @Nothing:Transform.position == null
expect call TestCounter.target:TestCounter.Twice 2 == null
)");
    EXPECT_EQ(Run({file}), 1) << Printed();
    for (int line = 2; line <= 14; ++line)
        EXPECT_NE(out.str().find(file + ":" + std::to_string(line) + ": expected "),
                  std::string::npos)
            << line << "\n"
            << Printed();
    // The value found is shown as null, so a reader can tell an absent thing from a wrong number.
    EXPECT_NE(out.str().find("expected TestCounter[1].items[5] == 3 got null\n"),
              std::string::npos);
    EXPECT_NE(out.str().find("expected call TestCounter[1].partner.Twice 2 == 4 got null\n"),
              std::string::npos);
    // 13 failed and 3 passed account for all 16 checks, so none was skipped and no error cut the
    // script short.
    EXPECT_TRUE(out.str().ends_with("3 passed, 13 failed\n")) << Printed();
}

// The load runs one frame, which is where the count starts. At 60 frames a second wait 0.25 takes
// 15 frames, from 4 to 19. At 10 a second it needs 2.5 frames and is rounded up to 3, giving 22;
// wait 0.3 is exactly 3, giving 25, and a rounding slip would make it 4. wait 0 steps nothing,
// while click and key tap step one frame each, giving 26 and 27.
TEST_F(ScriptRunnerTest, FramesWaitLoadClickAndKeysStepAsDocumented) {
    // TestCounter.updates counts the frames its Update ran.
    std::string file = Write("frames.scenario", LoadLine("runner_buttons.json") + R"(
expect TestCounter.updates == 1
frames 3
expect TestCounter.updates == 4
wait 0.25
expect TestCounter.updates == 19
fps 10
wait 0.25
expect TestCounter.updates == 22
wait 0.3
expect TestCounter.updates == 25
wait 0
fps 60
click @Canvas/Bump
expect TestCounter.count == 1
expect TestCounter.updates == 26
key tap Escape
expect TestCounter.backPresses == 1
expect TestCounter.updates == 27
key down Escape
expect TestCounter.backPresses == 1
frames 3
key up Escape
frames 1
expect TestCounter.backPresses == 2
press @Canvas/AddFive
frames 1
release @Canvas/AddFive
expect TestCounter.count == 1
frames 1
expect TestCounter.count == 6
)");
    // Status 0 means that every check above held. Among them, key down, press and release step no
    // frame themselves: the effect shows after the next frames line. Escape held for three frames
    // counts as one press, and the button's 5 is added in the frame after the release, taking
    // count from 1 to 6.
    EXPECT_EQ(Run({file}), 0) << Printed();
}

// A frame budget (the fuzzing of scripts runs under one) turns a script that would run
// on for too long into an error at the line that spent it, whatever steps the frames.
TEST_F(ScriptRunnerTest, AFrameBudgetStopsTheScriptAtTheLineThatSpendsIt) {
    app::ScriptOptions budget;
    budget.frameBudget = 100;
    // Both spend exactly 100 frames, which is still allowed: 1.5 s at 60 a second is 90, and 10
    // more make 100. Each run has the full budget again, so the second is not charged for the
    // first.
    const char* const within[] = {"frames 100", "wait 1.5\nframes 10"};
    for (const char* text : within) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run({Write("ok.scenario", text)}, budget), 0) << Printed();
    }
    // The first goes one over, 60 + 41 = 101. The others would run on for a very long time, so
    // they also show that wait and until stop in the middle of their own stepping and not just
    // between lines.
    const char* const beyond[] = {"frames 60\nframes 41", "wait 100000000",
                                  "until scene == Nowhere timeout 100000"};
    for (const char* text : beyond) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run({Write("long.scenario", text)}, budget), 2) << Printed();
        EXPECT_NE(err.str().find("budget of 100 frames is spent"), std::string::npos) << Printed();
    }
}

TEST_F(ScriptRunnerTest, UntilStopsWhenTheCheckHoldsOrTheTimeoutPasses) {
    // The check is tried before any frame is stepped, so the first until passes with updates still
    // at 1. The next one waits its 0.5 s in vain, 30 frames, which gives 31. The chain then raises
    // count about half a second later, and the range 61 to 62 leaves room for one frame of
    // rounding.
    std::string file = Write("until.scenario", LoadLine("runner_counters.json") + R"(
until TestCounter.count == 0
expect TestCounter.updates == 1
until TestCounter.count == 1 timeout 0.5
expect TestCounter.updates == 31
call TestCounter.StartChain
until TestCounter.count == 1
expect TestCounter.updates >= 61
expect TestCounter.updates <= 62
call TestCounter.SetTimeScale 0
until TestCounter.count == 2 timeout 0.1
)");
    EXPECT_EQ(Run({file}), 1) << Printed();
    EXPECT_NE(out.str().find(file + ":4: expected TestCounter.count == 1 within 0.5 s got 0\n"),
              std::string::npos)
        << Printed();
    // Time scale 0 stops the game's clock, not the timeout.
    EXPECT_NE(out.str().find(file + ":11: expected TestCounter.count == 2 within 0.1 s got 1\n"),
              std::string::npos)
        << Printed();
    EXPECT_TRUE(out.str().ends_with("6 passed, 2 failed\n")) << Printed();
}

TEST_F(ScriptRunnerTest, SubstitutionAndKeptValues) {
    // An unquoted $ reads a field and % reads a kept value, to which a number may be added or from
    // which one may be taken. In quotes both are ordinary text, so "$TestCounter.label" differs
    // from the label. ratio is kept before it is changed: 0.5 + 0.25 gives the 0.75 checked next.
    // A position can be kept and compared as a whole too.
    std::string file = Write("values.scenario", LoadLine("runner_counters.json") + R"(
expect TestCounter.label == $TestCounter.label
expect TestCounter.label != "$TestCounter.label"
expect TestCounter.label == "$"
keep step TestCounter[1].step
expect TestCounter[1].step == %step+0
expect TestCounter[1].step == %step-1
expect TestCounter[1].step < %step+0.5
keep ratio TestCounter.ratio
set TestCounter.ratio %ratio+0.25
expect TestCounter.ratio == 0.75
keep where @Other:Transform.position
expect @Other:Transform.position == %where
expect TestCounter.label == "%ratio"
)");
    // Three checks fail on purpose, to show in their messages what the right-hand side became.
    EXPECT_EQ(Run({file}), 1) << Printed();
    EXPECT_NE(out.str().find(":4: expected TestCounter.label == $ got first\n"), std::string::npos)
        << Printed();
    // step is 10, so %step-1 is worked out to 9, and the message shows the result and not the
    // expression.
    EXPECT_NE(out.str().find(":7: expected TestCounter[1].step == 9 got 10\n"), std::string::npos)
        << Printed();
    // The quoted %ratio was compared as it stands, although a value is kept under that name.
    EXPECT_NE(out.str().find(":14: expected TestCounter.label == %ratio got first\n"),
              std::string::npos)
        << Printed();
    EXPECT_TRUE(out.str().ends_with("6 passed, 3 failed\n")) << Printed();
}

// keep, set and expect must all reach the static. The last line puts the kept value back.
TEST_F(ScriptRunnerTest, StaticFieldsNeedNoInstance) {
    // No scene is loaded: the static is reached through the type alone.
    EXPECT_EQ(RunScript("keep before TestCounter.instances\n"
                        "set TestCounter.instances 12345\n"
                        "expect TestCounter.instances == 12345\n"
                        "set TestCounter.instances %before\n"),
              0)
        << Printed();
}

TEST_F(ScriptRunnerTest, AByteOrderMarkAndCarriageReturnsAreNotPartOfTheScript) {
    // Had the mark stayed, the first word would not be store and the script would end with status
    // 2. Windows line ends must not become part of the value 3 in either line. The escape \xBF
    // ends at the s, which is not a hex digit.
    EXPECT_EQ(RunScript("\xEF\xBB\xBFstore set int K 3\r\nexpect store int K == 3\r\n"), 0)
        << Printed();
}

TEST_F(ScriptRunnerTest, PrintWritesForHumansOnStandardOutput) {
    // Prints the three kinds of thing a designator can yield, a field, a component's value and an
    // empty reference, then the store, the scene tree and the log. Printing makes no checks, so
    // the status is 0.
    EXPECT_EQ(RunScript(LoadLine("runner_counters.json") + R"(
print TestCounter[1].offset
print @Other:Transform.position
print TestCounter.target
store set string Name "Ada L"
print store
print tree
print log
)"),
              0)
        << Printed();
    const std::string& o = out.str();
    // A value is printed after the designator as it was written, with a vector as numbers
    // separated by spaces.
    EXPECT_NE(o.find("TestCounter[1].offset = 0 0 0\n"), std::string::npos) << o;
    EXPECT_NE(o.find("@Other:Transform.position = 1 2 3\n"), std::string::npos) << o;
    // An empty reference prints as null; it does not stop the script as an error would.
    EXPECT_NE(o.find("TestCounter.target = null\n"), std::string::npos) << o;
    // A store entry shows its type and has its text in quotes, so the space in the value cannot be
    // misread.
    EXPECT_NE(o.find("Name (string) = \"Ada L\"\n"), std::string::npos) << o;
    // The tree shows the components in brackets and the tag after a #, in the form that a
    // designator uses for it. A scene loaded from a file has index -1.
    EXPECT_NE(o.find("scene RunnerCounters (index -1)\n  Counter [TestCounter] #Player\n  Other "
                     "[TestCounter]\n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find("TestCounter Other Start\n"), std::string::npos) << o;
}

// A run long enough for the log to drop its oldest lines: an error logged early is still
// found, and the checks that need every line fail rather than pass on what is left.
TEST_F(ScriptRunnerTest, LogChecksStayHonestAfterALongRun) {
    // Calling Tick on the inactive Other logs an error early on. A chain of 30000 steps without
    // delay, run for 25000 frames, then fills the log until its oldest lines are dropped. One
    // check looks for the early error; the next three ask things that can no longer be answered
    // from the lines that are left.
    const std::string script = LoadLine("runner_counters.json") + R"(
activate @Other false
call @Other:TestCounter.Tick
set @Counter:TestCounter.chainLength 30000
set @Counter:TestCounter.chainDelay 0
call @Counter:TestCounter.StartChain
frames 25000
expect log contains "routine not started"
expect log lacks "routine not started"
expect log lacks "never written"
expect log count "TestCounter Counter Start" == 1
print log
)";
    // The failures are wanted here: passing on a shortened log would claim more than it can show.
    EXPECT_EQ(RunScript(script), 1) << Printed();
    const std::string& o = out.str();
    // RunScript does not hand back the path, so it is built again from the file name that the
    // fixture uses.
    const std::string file = (dir_->path() / "test.scenario").string();
    // The error is still known after the long run, so lacks fails by quoting the line it found.
    EXPECT_NE(o.find(file + ":9: expected log lacks \"routine not started\" got \"routine not "
                            "started: Other is inactive\"\n"),
              std::string::npos)
        << o.substr(o.size() - 400);
    // Nothing matching is left, but the dropped lines might have matched, so lacks may not pass.
    EXPECT_NE(o.find(file + ":10: expected log lacks \"never written\" got none of "),
              std::string::npos);
    // Start was logged once, at the beginning, and that line is gone. The count is therefore 0,
    // and the message adds that lines were dropped, so the 0 is not taken for the truth.
    EXPECT_NE(o.find(file + ":11: expected log count \"TestCounter Counter Start\" == 1 got 0, "),
              std::string::npos);
    EXPECT_NE(o.find(" older lines dropped (clear the log nearer the check)\n"), std::string::npos);
    EXPECT_NE(o.find(" older lines dropped)\n"), std::string::npos) << "print log says so first";
    // print log still shows the early error, marked as one, although ordinary lines of the same
    // age are gone.
    EXPECT_NE(o.find("error: routine not started: Other is inactive\n"), std::string::npos);
    // The one pass is the contains check. On failure just the last 400 characters are shown,
    // because the printed log is very long.
    EXPECT_TRUE(o.ends_with("1 passed, 3 failed\n")) << o.substr(o.size() - 400);
}

}  // namespace
