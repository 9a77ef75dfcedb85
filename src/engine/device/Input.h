#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A pointer (mouse or touch) event in screen pixels, origin bottom left.
struct PointerEvent {
    enum class Type { Down, Up, Move };
    Type type = Type::Down;
    int id = 0;
    Vector2 position;
};

/// Keys, axes, the accelerometer and pointer events. Devices (or scripts)
/// queue changes; they take effect at the start of the next frame, so "went
/// down this frame" means exactly one frame.
class Input {
  public:
    bool GetKey(std::string_view name) const { return held_.count(std::string(name)) > 0; }
    bool GetKeyDown(std::string_view name) const { return down_.count(std::string(name)) > 0; }
    bool GetKeyUp(std::string_view name) const { return up_.count(std::string(name)) > 0; }
    /// True in a frame in which any key went down.
    bool AnyKeyDown() const { return !down_.empty(); }
    /// The back key: Escape, and the phone back button mapped onto it.
    bool BackPressed() const { return GetKeyDown("Escape"); }
    float GetAxis(std::string_view name) const;
    Vector3 acceleration() const { return acceleration_; }
    Vector2 mousePosition() const { return mousePosition_; }

    void QueueKey(const std::string& name, bool down) { keyQueue_.push_back({name, down}); }
    void SetAxis(const std::string& name, float value) { axes_[name] = value; }
    void SetAcceleration(Vector3 a) { acceleration_ = a; }
    void QueuePointer(PointerEvent e);
    void QueueText(const std::string& text) { textQueue_ += text; }

    /// Applies queued key changes; called by the engine at the start of each frame.
    void BeginFrame();
    /// Pointer events and typed text since the last call (the UI consumes them).
    std::vector<PointerEvent> TakePointerEvents();
    std::string TakeText();

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int w, int h) {
        screenWidth_ = w;
        screenHeight_ = h;
    }

  private:
    struct KeyChange {
        std::string name;
        bool down;
    };
    std::set<std::string> held_, down_, up_;
    std::vector<KeyChange> keyQueue_;
    std::map<std::string, float, std::less<>> axes_;
    Vector3 acceleration_;
    Vector2 mousePosition_;
    std::vector<PointerEvent> pointerQueue_;
    std::string textQueue_;
    int screenWidth_ = 1280, screenHeight_ = 720;
};

}  // namespace engine
