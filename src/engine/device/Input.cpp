/*
 * Turns queued key changes into held, pressed and released sets once a frame, and hands pointer
 * events and text over by swapping their queues empty.
 */
#include "engine/device/Input.h"

namespace engine {

float Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::QueuePointer(PointerEvent e) {
    mousePosition_ = e.position;
    pointerQueue_.push_back(e);
}

void Input::BeginFrame() {
    down_.clear();
    up_.clear();
    for (auto& k : keyQueue_) {
        if (k.down) {
            // A repeated press of a held key inserts nothing, so it is no new press. A press and
            // release queued together show in both down_ and up_.
            if (held_.insert(k.name).second) down_.insert(k.name);
        } else if (held_.erase(k.name)) {
            up_.insert(k.name);
        }
    }
    keyQueue_.clear();
}

std::vector<PointerEvent> Input::TakePointerEvents() {
    std::vector<PointerEvent> out;
    out.swap(pointerQueue_);
    return out;
}

std::string Input::TakeText() {
    std::string out;
    out.swap(textQueue_);
    return out;
}

}  // namespace engine
