// The race HUD as the levels carry it, on the screens a player has: a desktop
// window, a full-HD screen and a 19.5:9 phone. What a thumb presses and what
// the eye reads must lie on the screen and clear of each other.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RaceTestKit.h"
#include "app/GameSetup.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

class RaceHudLayoutTest : public racetest::RaceEngineTest {
  protected:
    // Loading only requests the scene; applying the pending load brings its objects in before a
    // test looks them up, without running a frame.
    RaceHudLayoutTest() {
        engine = app::CreateGameEngine({});
        EXPECT_TRUE(engine->LoadScene(1));
        engine->ApplyPendingSceneLoad();
    }
    // A missing object or transform yields an empty rectangle instead of a crash, so the test goes
    // on and reports the other pieces too.
    Rect ScreenRect(const std::string& path) {
        GameObject* o = engine->FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
        return rt ? rt->screenRect() : Rect{};
    }
    // The comparisons are strict, so pieces that merely touch do not overlap: with a at 0 and 10
    // wide and b starting at 10, 10 < 10 is false.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
};

// Both prefixes end in a slash, because the piece names are appended directly to form the lookup
// path.
const char* const kPanel = "HudCanvas/Controller Buttons/";
const char* const kRace = "HudCanvas/RacePanel/";

// Each must be whole on the screen and clear of every other one.
std::vector<std::string> Pieces() {
    std::vector<std::string> p;
    for (const char* c : {"Gas", "Brake", "Handbrake", "NOSBoat", "ForwardGear", "NeutralGear",
                          "ReverseGear", "TouchSteer/SteeringWheel", "Pause", "Respawn", "Camera"})
        p.push_back(std::string(kPanel) + c);
    for (const char* r : {"PositionBox", "Times", "Speedometer", "Standings/Row1", "Standings/Row2",
                          "Standings/Row3", "Standings/Row4", "Standings/Row5"})
        p.push_back(std::string(kRace) + r);
    return p;
}

TEST_F(RaceHudLayoutTest, ControlsAndReadoutsStayOnScreenAndClearOfEachOther) {
    const std::pair<int, int> screens[] = {{1280, 720}, {1920, 1080}, {2340, 1080}};
    const std::vector<std::string> pieces = Pieces();
    for (auto [w, h] : screens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // No frame runs after the size changes, so screenRect() has to reflect the new size as
        // soon as it is read.
        engine->input().SetScreenSize(w, h);
        std::vector<Rect> rects;
        for (const std::string& p : pieces) {
            Rect r = ScreenRect(p);
            EXPECT_GE(r.x, 0) << p;
            EXPECT_GE(r.y, 0) << p;
            EXPECT_LE(r.x + r.width, w) << p;
            EXPECT_LE(r.y + r.height, h) << p;
            rects.push_back(r);
        }
        // Starting j after i checks each pair once and never a piece against itself: 19 pieces
        // make 171 pairs per screen.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j])) << pieces[i] << " and " << pieces[j];
    }
}

TEST_F(RaceHudLayoutTest, EveryScreenOfTheRaceFitsTheShortestScreen) {
    // At 2340 by 1080 the width is about 2.17 times the height, against 1.78 for the other two
    // sizes, so this screen has the least height for its width. The boxes are checked against the
    // screen only, not against each other.
    engine->input().SetScreenSize(2340, 1080);
    for (const char* box :
         {"HudCanvas/PausePanel/Box", "HudCanvas/FailPanel/Box", "HudCanvas/CompletePanel/Box",
          "Canvas/Starting Grid Panel", "Canvas/CashUIPanel"}) {
        Rect r = ScreenRect(box);
        EXPECT_GE(r.y, 0) << box;
        EXPECT_LE(r.y + r.height, 1080) << box;
        EXPECT_GE(r.x, 0) << box;
        EXPECT_LE(r.x + r.width, 2340) << box;
    }
}

}  // namespace
