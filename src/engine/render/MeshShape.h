#pragma once
#include "engine/reflection/Reflection.h"

namespace engine {

/// The procedural meshes a renderer can draw. `MeshRenderer::size` gives their
/// extent: box x × y × z; plane x × z (facing up); cylinder and capsule
/// diameter x (depth z) and height y; sphere diameters x, y, z; torus outer
/// diameter x (depth z) and tube thickness y; hull beam x, depth y, length z
/// (bow towards +z, keel at the bottom): `Hull` a runabout's, full at the bow
/// and shallow, `VeeHull` a racer's deep V with a long fine bow; wedge width
/// x, height y, length z, a ramp rising from its front edge (+z, at the
/// bottom) to the full height at its back (-z).
enum class MeshShape { None, Box, Plane, Cylinder, Sphere, Capsule, Torus, Hull, Wedge, VeeHull };

/// Names of MeshShape values for scene files and scripts.
const EnumTable& DescribeEnum(MeshShape);

}  // namespace engine
