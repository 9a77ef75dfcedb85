#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// Waits this many seconds of scaled game time.
struct WaitSeconds {
    float seconds = 0;
};
/// Waits until the next frame.
struct NextFrame {};
/// Waits until after the next fixed physics step.
struct WaitFixedStep {};

/// A component's routine: a C++20 coroutine that waits in game time and
/// resumes; the engine's scheduler runs it and stops it with its component.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, Seconds, Frame, FixedStep, Child };

    struct promise_type {
        Wait wait = Wait::None;
        float seconds = 0;
        Handle child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitSeconds w) {
            wait = Wait::Seconds;
            seconds = w.seconds;
            return {};
        }
        Suspend await_transform(NextFrame) {
            wait = Wait::Frame;
            return {};
        }
        Suspend await_transform(WaitFixedStep) {
            wait = Wait::FixedStep;
            return {};
        }
        Suspend await_transform(Routine&& inner) {
            wait = Wait::Child;
            child = inner.Release();
            return {};
        }
        Suspend await_transform(Routine& inner) { return await_transform(std::move(inner)); }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine over to its new owner (the scheduler).
    Handle Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

  private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

/// Identifies a started routine, for stopping it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
