#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace app {

/// A value that lives outside any component (a transform's position, a list's count): the
/// designator's slot points into it, and a write goes back through Commit().
class HeldValue {
  public:
    virtual ~HeldValue() = default;
    /// Writes the held value back to where it came from.
    virtual void Commit() = 0;
    /// Read-only values (a list's count) refuse `set`.
    virtual bool readOnly() const = 0;
    /// Where the held value lives, for the designator's slot.
    virtual void* data() = 0;
};

/// A held value of type T with the function that writes it back (none: read-only).
template <class T>
class Held final : public HeldValue {
  public:
    Held(T value, std::function<void(const T&)> write)
        : value_(std::move(value)), write_(std::move(write)) {}

    void Commit() override {
        if (write_) write_(value_);
    }
    bool readOnly() const override { return !write_; }
    void* data() override { return &value_; }

  private:
    T value_;
    std::function<void(const T&)> write_;
};

/// Makes a held value; `write` empty makes it read-only.
template <class T>
std::shared_ptr<HeldValue> MakeHeld(T value, std::function<void(const T&)> write = {}) {
    return std::make_shared<Held<T>>(std::move(value), std::move(write));
}

}  // namespace app
