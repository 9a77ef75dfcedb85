#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace game {

/// One of the ad wrapper's process-wide callback lists (hide-all, show-all):
/// an operation per component that put it there. Entries of components that
/// have gone are never called and are dropped.
class AdCallbackList {
  public:
    /// Adds the owner's operation, replacing one it added before.
    void Add(engine::Component& owner, std::function<void()> action);
    /// Takes the owner's operation out; nothing when it has none.
    void Remove(const engine::Component& owner);
    bool Contains(const engine::Component& owner) const;
    /// The entries whose owner still exists.
    size_t size() const;

    /// Calls every operation in the order added. One that takes another out
    /// of the list first keeps that one from being called.
    void CallAll();

  private:
    struct Entry {
        engine::Ptr<engine::Component> owner;
        const engine::Component* key;
        std::function<void()> action;
    };
    std::vector<Entry> entries_;
};

}  // namespace game
