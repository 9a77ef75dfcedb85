#pragma once

namespace engine {

class Scene;

/// A subsystem the engine steps at fixed points of the frame (physics, UI
/// events, audio, rendering). Hooks are optional.
class EngineService {
  public:
    virtual ~EngineService() = default;
    /// Before anything else in a frame: input and pointer events.
    virtual void BeginFrame() {}
    /// One fixed physics step, after every FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    /// After the fixed step: deliver the step's trigger and contact events.
    virtual void AfterFixedStep() {}
    /// After every LateUpdate.
    virtual void LateFrame() {}
    /// Draws the frame (windowed runs only).
    virtual void Render() {}
    virtual void SceneUnloading(Scene&) {}
    virtual void SceneLoaded(Scene&) {}
};

}  // namespace engine
