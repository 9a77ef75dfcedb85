#pragma once
#include "engine/math/Vector3.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshShape.h"

namespace engine {

/// The lines of a hull, as fractions of its beam, depth and length.
struct HullForm {
    float chineHeight = 0.28f;    // the chine over the keel at the transom (the V's depth)
    float chineWidth = 0.82f;     // the chine's distance out from the keel, of the half beam
    float bowStart = 0.55f;       // where along the length the sides start closing in
    float bowFullness = 0.5f;     // the sides' curve there: 0.5 round, 1 and more finer
    float keelRiseStart = 0.45f;  // where the keel starts rising towards the bow
    float keelRise = 0.6f;        // how far it rises by the bow, of the depth
    float sheerDrop = 0.18f;      // how far the deck edge lies lower at the transom

    /// A runabout: shallow V, full bow.
    static HullForm Runabout() { return {}; }
    /// A racer: deep V, a long fine bow, its keel low far forward.
    static HullForm DeepVee() { return {0.55f, 0.9f, 0.3f, 1.4f, 0.62f, 0.5f, 0.06f}; }
};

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
    static MeshData Hull(Vector3 size, int sections = 12,
                         const HullForm& form = HullForm::Runabout());
    static MeshData Wedge(Vector3 size);

  private:
    /// Turns every triangle whose corners go against its vertex normals.
    static void Orient(MeshData& mesh);
};

}  // namespace engine
