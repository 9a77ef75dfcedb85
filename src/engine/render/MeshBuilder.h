#pragma once
#include "engine/math/Vector3.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshShape.h"

namespace engine {

/// Builds the procedural meshes on the CPU, centred on the origin, at their
/// final size (see MeshShape for what `size` means per shape).
class MeshBuilder {
  public:
    /// The mesh of a shape at a size; empty for None. `coarse` gives round
    /// shapes about a third of their segments, for things far away.
    static MeshData Build(MeshShape shape, Vector3 size, bool coarse = false);
    /// A flat grid facing up, `size` across and centred on the origin, with
    /// small cells in the middle growing towards the rim: it follows the
    /// viewer, so the waves near them stay smooth while the far water costs
    /// little.
    static MeshData FocusedGrid(int cells, float size);

    static MeshData Box(Vector3 size);
    static MeshData Plane(Vector3 size);
    static MeshData Cylinder(Vector3 size, int segments = 24);
    static MeshData Sphere(Vector3 size, int segments = 24, int rings = 16);
    static MeshData Capsule(Vector3 size, int segments = 24, int rings = 8);
    static MeshData Torus(Vector3 size, int segments = 32, int sides = 12);
    static MeshData Hull(Vector3 size, int sections = 12);

  private:
    /// Turns every triangle whose corners go against its vertex normals.
    static void Orient(MeshData& mesh);
};

}  // namespace engine
