/*
 * Keeps one callback per component and runs them in order, tolerating owners that vanish and
 * callbacks that edit the list.
 */
#include "game/ads/AdCallbackList.h"

#include <algorithm>

namespace game {

// Replacing moves the owner to the end of the calling order.
void AdCallbackList::Add(engine::Component& owner, std::function<void()> action) {
    Remove(owner);
    entries_.push_back({&owner, &owner, std::move(action)});
}

// Also sweeps out entries of vanished owners, whose bare key address could otherwise match a newer
// component.
void AdCallbackList::Remove(const engine::Component& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.key == &owner || !e.owner; });
}

bool AdCallbackList::Contains(const engine::Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.key == &owner && e.owner; });
}

size_t AdCallbackList::size() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.owner; }));
}

void AdCallbackList::CallAll() {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot)
        if (e.owner && Contains(*e.key)) e.action();
}

}  // namespace game
