#pragma once
// A headless engine with the UI registered, and builders for small UI trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace uitest {

using namespace engine;

/// Placement of a test element: anchors, pivot, offset and size.
struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
};

/// Holds the pointer like the kit's touch button: pressed from down to up.
class HoldProbe : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData& e) override {
        events.push_back(e.hit == &gameObject() ? "up" : "up-outside");
    }
    static void Describe(TypeBuilder<HoldProbe>&) {}
};

inline EngineOptions HeadlessOptions() {
    EngineOptions o;
    o.build = "";
    return o;
}

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        RegisterUiTypes();
        TypeRegistry::Global().Add<HoldProbe>("HoldProbe");
        AddUiServices(engine);
        events = engine.service<EventSystem>();
    }

    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* o = engine.scene().CreateObject(name);
        o->AddComponent<RectTransform>();
        o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    /// An element with a RectTransform and nothing else.
    GameObject* MakeRect(GameObject* parent, const std::string& name, const Place& p = {}) {
        GameObject* o = engine.scene().CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = p.anchorMin;
        rt->anchorMax = p.anchorMax;
        rt->pivot = p.pivot;
        rt->anchoredPosition = p.anchoredPosition;
        rt->sizeDelta = p.sizeDelta;
        return o;
    }
    /// An element with an image that the pointer can hit.
    GameObject* MakePanel(GameObject* parent, const std::string& name, const Place& p = {}) {
        GameObject* o = MakeRect(parent, name, p);
        o->AddComponent<Image>();
        return o;
    }
    /// A button whose clicks are counted into `clicks` under its name.
    Button* MakeButton(GameObject* parent, const std::string& name, const Place& p = {}) {
        GameObject* o = MakePanel(parent, name, p);
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    void Pointer(PointerEvent::Type type, Vector2 at, int id = 0) {
        engine.input().QueuePointer({type, id, at});
    }
    /// Down and up at a screen point, routed in the next frame.
    void ClickAt(Vector2 at) {
        Pointer(PointerEvent::Type::Down, at);
        Pointer(PointerEvent::Type::Up, at);
        engine.Step();
    }
    void Click(GameObject* o) { ClickAt(events->ScreenCenterOf(*o)); }

    Engine engine{HeadlessOptions()};
    EventSystem* events = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace uitest
