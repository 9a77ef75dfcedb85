#pragma once
#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

/// Callbacks that code adds to a UI event (value changed, edit ended, click).
/// Copies start empty: listeners belong to the code that added them, not to
/// the data that copying an object carries.
template <class... A>
class Listeners {
  public:
    using Fn = std::function<void(A...)>;

    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }

    /// Adds a callback; the id removes it again.
    int AddListener(Fn fn) {
        entries_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    /// Removes the listener with that id.
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every listener.
    void RemoveAllListeners() { entries_.clear(); }
    size_t listenerCount() const { return entries_.size(); }

    /// Calls every listener in the order added; a listener may add or remove
    /// others, which takes effect from the next call.
    void Invoke(A... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot)
            if (e.fn) e.fn(args...);
    }

  private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
