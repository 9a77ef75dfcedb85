/*
 * Runs coroutine routines on the game thread of control: each entry holds a stack of coroutine
 * handles, innermost awaited routine last, and the wait its top one asked for. Start runs a
 * routine up to its first wait; Tick resumes those waiting on time or frames, TickFixed those
 * waiting on a fixed step. Stopping only sets a flag, and the frames are destroyed once no tick is
 * in progress.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) Destroy(*e);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->alive = owner.lifeToken();
    entry->stack.push_back(h);
    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // entries_ reallocates.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    RoutineHandle handle{e.id};
    ++depth_;
    Advance(e);
    --depth_;
    return handle;
}

void RoutineScheduler::Advance(Entry& e) {
    while (!e.stopped && !e.stack.empty()) {
        Routine::Handle top = e.stack.back();
        top.promise().wait = Routine::Wait::None;
        top.resume();
        // Leaves the frames on the stack for Destroy, even if the top one has just finished.
        if (e.stopped) return;  // the routine stopped itself or its owner
        if (top.done()) {
            // An exception ends here in the log: an awaiting routine resumes as if its child had
            // returned normally.
            if (auto err = top.promise().error) {
                try {
                    std::rethrow_exception(err);
                } catch (const std::exception& ex) {
                    log_.Error(std::string("routine failed: ") + ex.what());
                } catch (...) {
                    log_.Error("routine failed");
                }
            }
            top.destroy();
            e.stack.pop_back();
            continue;  // the awaiting routine goes on at once
        }
        auto& p = top.promise();
        e.wait = p.wait;
        switch (p.wait) {
            case Routine::Wait::Child:
                // Moves ownership to the stack, so the frame is destroyed once. An empty child
                // pushes nothing and the awaiting routine resumes at once.
                if (p.child) e.stack.push_back(std::exchange(p.child, {}));
                continue;
            case Routine::Wait::Seconds:
                // At time 10, a wait of 0.5 is due from the first Tick at 10.5 or later.
                e.resumeAt = time_.time() + p.seconds;
                return;
            case Routine::Wait::Frame:
                e.resumeFrame = time_.frameCount() + 1;
                return;
            case Routine::Wait::FixedStep:
            case Routine::Wait::None:
                return;
        }
    }
    if (e.stack.empty()) e.stopped = true;
}

void RoutineScheduler::Destroy(Entry& e) {
    e.stopped = true;
    // Innermost first, so a child goes before the routine awaiting it.
    for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
    e.stack.clear();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id && !e->stopped) e->stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) e->stopped = true;
}

void RoutineScheduler::Tick() {
    ++depth_;
    const double now = time_.time();
    const uint64_t frame = time_.frameCount();
    // Index loop: routines started while ticking wait for the next tick.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        if (e.alive.expired()) {
            e.stopped = true;
            continue;
        }
        bool due = (e.wait == Routine::Wait::Seconds && now >= e.resumeAt) ||
                   (e.wait == Routine::Wait::Frame && frame >= e.resumeFrame);
        if (due) Advance(e);
    }
    --depth_;
    // A nested tick must not shrink entries_ while an outer loop still indexes up to its n.
    if (depth_ == 0) Compact();
}

void RoutineScheduler::TickFixed() {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.wait != Routine::Wait::FixedStep) continue;
        if (e.alive.expired()) {
            e.stopped = true;
            continue;
        }
        // A routine that waits for a fixed step again was already visited, so it advances once per
        // call.
        Advance(e);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    auto it = std::remove_if(entries_.begin(), entries_.end(), [this](std::unique_ptr<Entry>& e) {
        if (!e->stopped) return false;
        Destroy(*e);
        return true;
    });
    entries_.erase(it, entries_.end());
}

size_t RoutineScheduler::runningCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
}

}  // namespace engine
