#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

namespace game {

/// A floating name plate over a racer: shows the racer's name, follows it
/// after every frame's movement, turns to the camera, and removes itself
/// once the racer is gone. While the racer is inactive the name (and the
/// backing behind it) is hidden, and so it is while the racer is right by
/// the camera or behind it, where the plate would cover the screen.
class RacerName : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> target;
    engine::Vector3 offset{0, 2.5f, 0};
    bool faceCamera = true;
    /// The text it writes; found on this object or below it when left empty.
    engine::Ptr<engine::TextMesh> label;
    /// What the name is written on (a dark plate), shown and hidden with it; may be empty.
    engine::Ptr<engine::GameObject> backing;
    /// Nearer the camera than this (metres) the plate hides.
    float hideWithin = 6.0f;

    void LateUpdate() override;

    /// Takes the target's name from its statistics and moves to it.
    void Initialize();

    static void Describe(engine::TypeBuilder<RacerName>& c);

  private:
    bool InView(const engine::Camera* cam) const;
    bool hadTarget_ = false;
};

}  // namespace game
