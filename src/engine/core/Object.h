#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

/// Base of everything a scene holds that can be destroyed while others still
/// point at it (objects, components, assets): weak handles test its liveness.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The token weak handles watch; it expires when this object is deleted.
    std::weak_ptr<const char> lifeToken() const { return alive_; }

  private:
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

/// A weak handle that reads as null once its target is deleted, so a
/// destroyed object compares equal to nullptr as the game code expects.
template <class T>
class Ptr {
  public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {
        if (p) alive_ = static_cast<const Object*>(p)->lifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}

    T* get() const { return p_ && !alive_.expired() ? p_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(const Ptr& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* o) const { return get() == o; }

  private:
    T* p_ = nullptr;
    std::weak_ptr<const char> alive_;
};

}  // namespace engine
