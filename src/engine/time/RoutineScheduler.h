#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Component;
class Log;
class Time;

/// Runs components' routines: resumes each when its wait is over and stops it
/// when its component goes away or its object is deactivated.
class RoutineScheduler {
  public:
    RoutineScheduler(Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine up to its first wait, then keeps it.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    /// Resumes routines waiting on time or frames.
    void Tick();
    /// Resumes routines waiting for the end of a fixed step.
    void TickFixed();
    size_t runningCount() const;

  private:
    struct Entry {
        uint64_t id = 0;
        Component* owner = nullptr;
        std::weak_ptr<const char> alive;
        std::vector<Routine::Handle> stack;  // innermost awaited routine last
        Routine::Wait wait = Routine::Wait::None;
        double resumeAt = 0;
        uint64_t resumeFrame = 0;
        bool stopped = false;
    };
    void Advance(Entry& e);
    void Destroy(Entry& e);
    void Compact();

    Time& time_;
    Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nested Tick/Start calls: compact only at the outermost
};

}  // namespace engine
