/*
 * Checks how the text by which a script names a value is split into steps. It starts from an
 * object path (@), a tag (#) or a type, and goes on through components (:), members (.) and
 * indexes ([n]). One table compares the steps, flattened to a line by Steps, and a second compares
 * error messages. The last test takes the final member off as an operation.
 */
#include <gtest/gtest.h>

#include "app/Designator.h"

namespace {

using app::Designator;
using Kind = app::DesignatorStep::Kind;

// Steps written compactly: "Type:RankManager[0] Member:racerRanks Index:1 OnObject:Statistics".
std::string Steps(const Designator& d) {
    std::string out;
    for (const auto& s : d.steps()) {
        // Indexed by the numeric value of Kind, so the names must stay in the order of its
        // enumerators.
        static const char* names[] = {"Path", "Tag", "Type", "OnObject", "Member", "Index"};
        out += (out.empty() ? "" : " ") + std::string(names[static_cast<int>(s.kind)]) + ":";
        out += s.kind == Kind::Index ? std::to_string(s.index) : s.name;
        // A type keeps its index inside its own step, shown only when it is not 0, whereas an
        // index after a member is a step of its own.
        if ((s.kind == Kind::Type || s.kind == Kind::OnObject) && s.index)
            out += "[" + std::to_string(s.index) + "]";
    }
    return out;
}

TEST(Designator, ParsesEveryForm) {
    // An object path runs up to a colon, so "@Ball(Clone).x" is all path and its dot starts no
    // member.
    const std::pair<const char*, const char*> cases[] = {
        {"@HudCanvas/Controller Buttons/Gas", "Path:HudCanvas/Controller Buttons/Gas"},
        {"@Craft:Transform.position.x", "Path:Craft OnObject:Transform Member:position Member:x"},
        {"#Player:Statistics.lap", "Tag:Player OnObject:Statistics Member:lap"},
        {"RaceUI.racingUI.rank", "Type:RaceUI Member:racingUI Member:rank"},
        {"RaceUI.raceResults[0].name", "Type:RaceUI Member:raceResults Index:0 Member:name"},
        {"RankManager.racerRanks[1].racer:Statistics.rank",
         "Type:RankManager Member:racerRanks Index:1 Member:racer OnObject:Statistics "
         "Member:rank"},
        {"Statistics[2].lap", "Type:Statistics[2] Member:lap"},
        {"@A:B[1]", "Path:A OnObject:B[1]"},
        {"@Ball(Clone).x", "Path:Ball(Clone).x"},
    };
    for (auto [text, steps] : cases) {
        std::string error;
        auto d = Designator::Parse(text, error);
        ASSERT_TRUE(d) << text << ": " << error;
        EXPECT_EQ(Steps(*d), steps) << text;
    }
}

TEST(Designator, NamesWhatIsWrong) {
    // Columns count from 1: "Type." has five characters, so the missing name is reported at column
    // 6.
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty designator"},
        {"@", "empty object path"},
        {"@:Type", "empty object path"},
        {"#", "empty tag"},
        {"1Type", "expected a type name at column 1"},
        {"Type.", "expected a field name after '.' at column 6"},
        {"Type..a", "expected a field name after '.' at column 6"},
        {"Type:", "expected a type name at column 6"},
        {"Type[x]", "index \"x\" is not a whole number"},
        {"Type[-1]", "index \"-1\" is not a whole number"},
        {"Type[]", "index \"\" is not a whole number"},
        {"Type[1", "'[' at column 5 is not closed"},
        {"Type.a b", "unexpected ' ' at column 7"},
        {"Type.a=1", "unexpected '=' at column 7"},
    };
    for (auto [text, why] : cases) {
        std::string error;
        EXPECT_FALSE(Designator::Parse(text, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << " -> " << error;
        // The message must also quote the whole designator.
        EXPECT_NE(error.find(std::string("\"") + text + "\""), std::string::npos) << error;
    }
}

TEST(Designator, PopMemberSplitsOffTheOperation) {
    std::string error;
    auto d = Designator::Parse("#Player:Statistics.Reset", error);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->PopMember(), "Reset");
    // The text is shortened together with the steps.
    EXPECT_EQ(d->text(), "#Player:Statistics");
    EXPECT_EQ(Steps(*d), "Tag:Player OnObject:Statistics");

    auto bare = Designator::Parse("RaceManager", error);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->PopMember());
    auto indexed = Designator::Parse("A.list[0]", error);
    ASSERT_TRUE(indexed);
    // The last step is an index, so there is no member to take off, although `list` comes before
    // it.
    EXPECT_FALSE(indexed->PopMember());
}

}  // namespace
