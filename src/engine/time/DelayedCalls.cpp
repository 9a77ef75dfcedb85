#include "engine/time/DelayedCalls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/device/Log.h"
#include "engine/reflection/Reflection.h"

namespace engine {
namespace {
// Min-heap on (due, seq): earlier first, then in scheduling order.
bool Later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

// When a repeating call due at `due` comes next. A zero interval runs once a
// frame. A call that fell behind (an interval shorter than the frame, or a
// long frame) runs once now and skips the beats it missed, staying on its
// original rhythm.
double NextDue(double due, float interval, double now) {
    if (interval <= 0) return now;
    double next = due + interval;
    if (next <= now) {
        next = due + interval * (std::floor((now - due) / interval) + 1);
        if (next <= now) next += interval;
    }
    return next;
}
}  // namespace

bool DelayedCalls::Schedule(Component& owner, std::string_view method, double due, float interval) {
    const MethodInfo* m = owner.typeInfo() ? owner.typeInfo()->FindMethod(method) : nullptr;
    if (!m || !m->params.empty()) {
        log_.Error(
            "Invoke: " + (owner.typeInfo() ? owner.typeInfo()->name : std::string("component")) +
            " has no operation without arguments named '" + std::string(method) + "'");
        return false;
    }
    // A NaN has no place in the due order: in the heap it would hold back every call.
    if (std::isnan(due) || std::isnan(interval)) {
        log_.Error("Invoke: '" + std::string(method) + "' on " + owner.gameObject().path() +
                   ": its " + (std::isnan(due) ? "delay" : "interval") + " is not a number");
        return false;
    }
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    Call& c = calls_[slot];
    c = Call{due, nextSeq_++, &owner, owner.lifeToken(), m, interval, false};
    ++live_;
    ++liveByOwner_[&owner];
    Push(slot);
    return true;
}

void DelayedCalls::Push(uint32_t slot) {
    heap_.push_back({calls_[slot].due, calls_[slot].seq, slot});
    std::push_heap(heap_.begin(), heap_.end(), [](auto& a, auto& b) { return Later(a, b); });
}

void DelayedCalls::Kill(uint32_t slot) {
    Call& c = calls_[slot];
    if (c.dead) return;
    c.dead = true;
    if (auto it = liveByOwner_.find(c.owner); it != liveByOwner_.end() && --it->second == 0)
        liveByOwner_.erase(it);
    c.owner = nullptr;
    c.alive.reset();
    --live_;
    // The slot goes back to the free list when its heap item is popped.
}

bool DelayedCalls::HasLive(const Component& owner) const {
    return liveByOwner_.count(&owner) != 0;
}

void DelayedCalls::Cancel(const Component& owner, std::string_view method) {
    if (!HasLive(owner)) return;
    for (uint32_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].dead && calls_[i].owner == &owner && calls_[i].method->name == method)
            Kill(i);
}

void DelayedCalls::CancelAll(const Component& owner) {
    if (!HasLive(owner)) return;
    for (uint32_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].dead && calls_[i].owner == &owner) Kill(i);
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view method) const {
    if (!HasLive(owner)) return false;
    for (const Call& c : calls_)
        if (!c.dead && c.owner == &owner && !c.alive.expired() && c.method->name == method)
            return true;
    return false;
}

bool DelayedCalls::IsPending(const Component& owner) const {
    if (!HasLive(owner)) return false;
    for (const Call& c : calls_)
        if (!c.dead && c.owner == &owner && !c.alive.expired()) return true;
    return false;
}

void DelayedCalls::RunDue(double now) {
    // Every due call runs, in due order. A call scheduled (or rescheduled)
    // during this run waits for the next one, set aside so that it cannot
    // stand in front of older due calls.
    const uint64_t limit = nextSeq_;
    auto cmp = [](auto& a, auto& b) { return Later(a, b); };
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), cmp);
        HeapItem item = heap_.back();
        heap_.pop_back();
        Call& c = calls_[item.slot];
        if (c.dead || c.seq != item.seq) {
            if (c.dead && c.seq == item.seq) free_.push_back(item.slot);
            continue;
        }
        if (item.seq >= limit) {
            later_.push_back(item);
            continue;
        }
        if (c.alive.expired()) {
            Kill(item.slot);
            free_.push_back(item.slot);
            continue;
        }
        Component* owner = c.owner;
        const MethodInfo* method = c.method;
        if (c.interval >= 0) {
            c.due = NextDue(c.due, c.interval, now);
            c.seq = nextSeq_++;
            Push(item.slot);
        } else {
            Kill(item.slot);
            free_.push_back(item.slot);
        }
        method->call(*owner, {});
    }
    for (const HeapItem& item : later_) {
        heap_.push_back(item);
        std::push_heap(heap_.begin(), heap_.end(), cmp);
    }
    later_.clear();
}

void DelayedCalls::Prune() {
    for (uint32_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].dead && calls_[i].alive.expired()) Kill(i);
}

}  // namespace engine
