#pragma once
// A headless game engine with the race HUD's drive controls (the kit's gas, brake and
// handbrake buttons, the gear indicators, the nitro button), pointer taps on them and a
// disabled race manager whose started flag a test sets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceTestKit.h"
#include "kit/TouchButton.h"

namespace crafttest {

using namespace engine;
using namespace game;

class CraftTest : public racetest::RaceEngineTest {
  protected:
    CraftTest() {
        // The shared rider pose and the scene-wide instances start afresh in every test.
        TypeRegistry::ResetStatics();
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
    }

    /// The HUD's drive controls, but for the names in `missing`. Every piece is laid out
    /// apart from the others so a tap finds the one it aims at.
    void Hud(const std::set<std::string>& missing = {}) {
        GameObject* canvas = engine->scene().CreateObject("HudCanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* panel = Rect(canvas, "Controller Buttons", {0, 0}, {1280, 720});
        float x = -500;
        auto next = [&] { return Vector2{x += 110, 0}; };
        for (const char* name : {"Gas", "Brake", "Handbrake"}) {
            Vector2 at = next();
            if (missing.count(name)) continue;
            GameObject* b = Rect(panel, name, at, {100, 100});
            b->AddComponent<Image>();
            b->AddComponent<kit::TouchButton>();
            b->AddComponent<Button>();
        }
        for (const char* name : {"ForwardImage", "ReverseImage", "NeutralImage"}) {
            Vector2 at = next();
            if (missing.count(name)) continue;
            GameObject* image = Rect(panel, name, at, {60, 60});
            image->AddComponent<Image>()->raycastTarget = false;
            image->SetActive(false);
        }
        Vector2 at = next();
        if (missing.count("NOSimage")) return;
        GameObject* boat = Rect(panel, "NOSBoat", at, {118, 118});
        GameObject* nitro = Rect(boat, "NOSimage", {0, 0}, {118, 118});
        auto* fill = nitro->AddComponent<Image>();
        fill->fillMethod = FillMethod::Radial360;
        nitro->AddComponent<Button>();
    }
    GameObject* Controls(const std::string& name) {
        return engine->scene().Find("HudCanvas/Controller Buttons/" + name);
    }
    kit::TouchButton* Touch(const std::string& name) {
        GameObject* o = Controls(name);
        return o ? o->GetComponent<kit::TouchButton>() : nullptr;
    }
    Image* NitroFill() { return Controls("NOSBoat/NOSimage")->GetComponent<Image>(); }

    /// A pointer goes down (and, for a tap, up) on a HUD piece in the next frame.
    void Down(GameObject* o, int finger = 0) { Pointer(PointerEvent::Type::Down, o, finger); }
    void Up(GameObject* o, int finger = 0) { Pointer(PointerEvent::Type::Up, o, finger); }
    void Tap(GameObject* o) {
        Down(o);
        Up(o);
        engine->Step();
    }

    /// A race manager that sets nothing up; `raceStarted` as given.
    RaceManager& Manager(bool started) {
        GameObject* o = engine->scene().CreateObject("RaceManager");
        o->SetActive(false);  // disabled before it joins the scene's life: no set-up runs
        auto* m = o->AddComponent<RaceManager>();
        m->SetEnabled(false);
        o->SetActive(true);
        m->raceStarted = started;
        return *m;
    }

  private:
    GameObject* Rect(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
        GameObject* o = engine->scene().CreateObject(name, parent);
        auto* r = o->AddComponent<RectTransform>();
        r->anchoredPosition = at;
        r->sizeDelta = size;
        return o;
    }
    void Pointer(PointerEvent::Type type, GameObject* o, int finger) {
        auto* events = engine->service<EventSystem>();
        engine->input().QueuePointer({type, finger, events->ScreenCenterOf(*o)});
    }
};

}  // namespace crafttest
