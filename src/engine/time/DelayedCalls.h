#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Log;
struct MethodInfo;

/// Pending calls of component operations by name, in scaled time. Calls are
/// not de-duplicated; a call survives disabling and dies with its component.
class DelayedCalls {
  public:
    explicit DelayedCalls(Log& log) : log_(log) {}

    /// Schedules `method` of `owner`; false (and a log line) when it has no such operation
    /// or the time or interval is not a number.
    bool Schedule(Component& owner, std::string_view method, double due, float interval);
    void Cancel(const Component& owner, std::string_view method);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view method) const;
    bool IsPending(const Component& owner) const;
    /// Runs, in due order, every call due at `now` that was scheduled before this run
    /// began. A repeating call runs at most once per run.
    void RunDue(double now);
    /// Drops calls whose component is gone.
    void Prune();
    size_t pendingCount() const { return live_; }

  private:
    struct Call {
        double due = 0;
        uint64_t seq = 0;
        Component* owner = nullptr;
        std::weak_ptr<const char> alive;
        const MethodInfo* method = nullptr;
        float interval = -1;
        bool dead = true;
    };
    struct HeapItem {
        double due;
        uint64_t seq;
        uint32_t slot;
    };
    void Push(uint32_t slot);
    void Kill(uint32_t slot);

    bool HasLive(const Component& owner) const;

    Log& log_;
    std::vector<Call> calls_;
    // Live calls per owner: components cancel their calls every frame, mostly
    // with none pending, and that must not cost a walk over every call.
    std::unordered_map<const Component*, uint32_t> liveByOwner_;
    std::vector<uint32_t> free_;
    std::vector<HeapItem> heap_;
    std::vector<HeapItem> later_;  // due calls set aside until the next run
    uint64_t nextSeq_ = 1;
    size_t live_ = 0;
};

}  // namespace engine
