#pragma once
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Object.h"
#include "engine/device/Input.h"
#include "engine/ui/Rect.h"

namespace engine {

class Engine;
class GameObject;
class InputField;

/// Routes pointer and touch events to the UI, and typed text to the focused
/// input field, at the start of every frame.
///
/// A pointer going down hits the topmost raycast target under it (see
/// GraphicRaycaster) and presses the nearest object at or above it that has a
/// down handler (or else a click handler). That object hears the release
/// wherever it happens, and a click when the release hits the same click
/// handler. Moves while pressed go to the nearest drag handler of the hit.
/// Each pointer id is tracked on its own, so several touches work at once.
class EventSystem : public EngineService {
  public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    void BeginFrame() override;
    void SceneUnloading(Scene& scene) override;

    /// Routes one pointer event at once (BeginFrame routes the queued ones).
    void Dispatch(const PointerEvent& e);
    /// The object of the topmost raycast target under a screen point, or null.
    GameObject* Raycast(Vector2 screenPoint) const;
    /// An object's rectangle in screen pixels, or nullopt when it has no RectTransform.
    std::optional<Rect> ScreenRectOf(GameObject& object) const;
    /// Centre of an object's rectangle in screen pixels; (-1, -1), off screen,
    /// when it has no RectTransform, so a click there hits nothing.
    Vector2 ScreenCenterOf(GameObject& object) const;

    /// Takes the pointer from every canvas whose sortingOrder is below
    /// `minSortingOrder` (a full-screen overlay) until removed; events that
    /// reach no UI go to `sink`. Releases still reach what they pressed.
    int AddBlocker(int minSortingOrder = INT_MAX,
                   std::function<void(const PointerEvent&)> sink = {});
    /// Gives the pointer back (as far as other blockers allow).
    void RemoveBlocker(int id);
    /// Some blocker is in place.
    bool blocked() const { return !blockers_.empty(); }

    /// The input field with the keyboard focus, or null.
    InputField* focused() const;
    /// Moves the keyboard focus, ending the previous field's edit; null clears it.
    void SetFocus(InputField* field);
    /// Whether any pointer is pressed on this object.
    bool IsPressed(const GameObject& object) const;

  private:
    struct Press {
        Ptr<GameObject> pressed;
        Ptr<GameObject> dragged;
        Vector2 pressPosition;
        Vector2 last;
    };
    struct Blocker {
        int id;
        int minSortingOrder;
        std::function<void(const PointerEvent&)> sink;
    };

    void Down(const PointerEvent& e);
    void Move(const PointerEvent& e);
    void Up(const PointerEvent& e);
    void Release(const Press& p, const PointerEvent& e, GameObject* hit);
    void ToSink(const PointerEvent& e);
    void UpdateFocus(GameObject* pressed);
    void DeliverText();
    int minSortingOrder() const;

    Engine& engine_;
    std::map<int, Press> presses_;
    std::vector<Blocker> blockers_;
    Ptr<InputField> focused_;
    int nextBlockerId_ = 1;
};

}  // namespace engine
