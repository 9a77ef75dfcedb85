/*
 * Turns queued pointer events into calls on UI handlers, then hands typed text to the focused
 * input field. Down raycasts, picks the handler objects and stores a Press under the pointer's id;
 * Move and Up look that Press up, and events without one go to the newest blocker's sink. Handlers
 * may change the UI while they run, so a Press is stored, copied or erased before they are called,
 * and its objects are tested for null before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Returns a separate list, so the walk over the object's components is over before any handler
// runs.
template <class H>
std::vector<H*> HandlersOn(GameObject& o) {
    std::vector<H*> out;
    for (auto& c : o.components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
    return out;
}

// An object whose matching handlers are all disabled counts as having none, and the search goes on
// to its parent.
template <class H>
GameObject* NearestWith(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (!HandlersOn<H>(*o).empty()) return o;
    return nullptr;
}

PointerEventData DataFor(const PointerEvent& e, Vector2 pressPosition, Vector2 last,
                         GameObject* hit) {
    return {e.id, e.position, pressPosition, e.position - last, hit};
}

}  // namespace

void EventSystem::BeginFrame() {
    for (const PointerEvent& e : engine_.input().TakePointerEvents()) Dispatch(e);
    // Text comes after the pointers, so what is typed in the same frame as a tap goes to the field
    // that tap focused.
    DeliverText();
}

void EventSystem::SceneUnloading(Scene& scene) {
    // A press that never had a pressed object is dropped here too. Later events of a dropped
    // pointer count as unpressed.
    std::erase_if(presses_, [&](const auto& entry) {
        GameObject* o = entry.second.pressed.get();
        return !o || o->scene() == &scene;
    });
}

void EventSystem::Dispatch(const PointerEvent& e) {
    switch (e.type) {
        case PointerEvent::Type::Down:
            Down(e);
            break;
        case PointerEvent::Type::Move:
            Move(e);
            break;
        case PointerEvent::Type::Up:
            Up(e);
            break;
    }
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
    Graphic* g = GraphicRaycaster::Raycast(engine_, screenPoint, minSortingOrder());
    return g ? &g->gameObject() : nullptr;
}

std::optional<Rect> EventSystem::ScreenRectOf(GameObject& object) const {
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->screenRect();
    return std::nullopt;
}

Vector2 EventSystem::ScreenCenterOf(GameObject& object) const {
    if (auto r = ScreenRectOf(object)) return r->center();
    return {-1, -1};
}

int EventSystem::AddBlocker(int minSortingOrder, std::function<void(const PointerEvent&)> sink) {
    // The newest blocker is always last, which is where ToSink looks.
    blockers_.push_back({nextBlockerId_, minSortingOrder, std::move(sink)});
    return nextBlockerId_++;
}

void EventSystem::RemoveBlocker(int id) {
    std::erase_if(blockers_, [id](const Blocker& b) { return b.id == id; });
}

InputField* EventSystem::focused() const {
    return focused_.get();
}

void EventSystem::SetFocus(InputField* field) {
    // Asking for a field that is not interactable clears the focus instead of leaving it where it
    // was.
    if (field && !field->IsInteractable()) field = nullptr;
    InputField* previous = focused_.get();
    if (previous == field) return;
    // Set first, so that end-edit listeners already see where the focus went.
    focused_ = field;
    if (previous) previous->EndEdit();
    if (field) field->BeginEdit();
}

bool EventSystem::IsPressed(const GameObject& object) const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [&](const auto& entry) { return entry.second.pressed.get() == &object; });
}

void EventSystem::Down(const PointerEvent& e) {
    // A down on a pointer that is still pressed means its release was lost.
    if (auto it = presses_.find(e.id); it != presses_.end()) {
        Press stale = it->second;
        presses_.erase(it);
        // With a null hit the old object hears its pointer-up but gets no click.
        Release(stale, e, nullptr);
    }
    GameObject* hit = Raycast(e.position);
    // No Press is stored here, so this pointer's moves and release go to the sink as well.
    if (!hit) {
        SetFocus(nullptr);
        ToSink(e);
        return;
    }
    GameObject* pressed = NearestWith<IPointerDownHandler>(hit);
    // Reached only when no object up the chain has a down handler, so a distant down handler wins
    // over a nearer click handler.
    if (!pressed) pressed = NearestWith<IPointerClickHandler>(hit);
    UpdateFocus(pressed);
    // Stored even when nothing takes the press: the pointer then stays with the UI, and its moves
    // and release do not leak to the sink.
    presses_[e.id] = Press{pressed, NearestWith<IDragHandler>(hit), e.position, e.position};
    if (!pressed) return;
    PointerEventData data = DataFor(e, e.position, e.position, hit);
    for (auto* h : HandlersOn<IPointerDownHandler>(*pressed)) h->OnPointerDown(data);
}

void EventSystem::Move(const PointerEvent& e) {
    auto it = presses_.find(e.id);
    if (it == presses_.end()) {
        ToSink(e);  // hovering means nothing to the UI
        return;
    }
    // The copy keeps the previous position for the delta: with `last` at (100, 50), a move to
    // (110, 50) reports (10, 0).
    Press p = it->second;
    it->second.last = e.position;
    GameObject* dragged = p.dragged.get();
    if (!dragged) return;
    PointerEventData data = DataFor(e, p.pressPosition, p.last, Raycast(e.position));
    for (auto* h : HandlersOn<IDragHandler>(*dragged)) h->OnDrag(data);
}

void EventSystem::Up(const PointerEvent& e) {
    auto it = presses_.find(e.id);
    if (it == presses_.end()) {
        ToSink(e);
        return;
    }
    Press p = it->second;
    // Erased before the handlers run, so IsPressed no longer counts this pointer inside
    // OnPointerUp.
    presses_.erase(it);
    Release(p, e, Raycast(e.position));
}

void EventSystem::Release(const Press& p, const PointerEvent& e, GameObject* hit) {
    GameObject* pressed = p.pressed.get();
    if (!pressed) return;
    PointerEventData data = DataFor(e, p.pressPosition, p.last, hit);
    for (auto* h : HandlersOn<IPointerUpHandler>(*pressed)) h->OnPointerUp(data);
    // The nearest click handler under the release must be on the pressed object: letting go over a
    // button's plain label still clicks, over another button does not.
    if (!hit || NearestWith<IPointerClickHandler>(hit) != pressed) return;
    for (auto* h : HandlersOn<IPointerClickHandler>(*pressed)) h->OnPointerClick(data);
}

void EventSystem::ToSink(const PointerEvent& e) {
    // Only the newest blocker is asked; if it has no sink the event is dropped, not passed to an
    // older one.
    if (blockers_.empty() || !blockers_.back().sink) return;
    auto sink = blockers_.back().sink;  // it may remove its blocker
    sink(e);
}

void EventSystem::UpdateFocus(GameObject* pressed) {
    SetFocus(pressed ? pressed->GetComponent<InputField>() : nullptr);
}

void EventSystem::DeliverText() {
    Input& in = engine_.input();
    std::string typed = in.TakeText();
    InputField* field = focused();
    // A field that stopped being interactable while focused loses the focus, and this frame's text
    // is discarded.
    if (field && !field->IsInteractable()) {
        SetFocus(nullptr);
        return;
    }
    if (!field) return;
    bool ended = field->ReceiveText(typed);
    // Skipped once the text has ended the edit, so Backspace cannot cut the finished value.
    if (!ended && in.GetKeyDown("Backspace")) field->DeleteBack();
    if (ended || in.GetKeyDown("Return") || in.GetKeyDown("Enter")) SetFocus(nullptr);
}

int EventSystem::minSortingOrder() const {
    // The strictest blocker decides; with none, INT_MIN lets every canvas take the pointer.
    int order = INT_MIN;
    for (const Blocker& b : blockers_) order = std::max(order, b.minSortingOrder);
    return order;
}

}  // namespace engine
