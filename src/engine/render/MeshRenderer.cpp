/*
 * Names the mesh shapes for scene files and gives a mesh renderer a private copy of its material
 * on demand.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

const EnumTable& DescribeEnum(MeshShape) {
    static const EnumTable table = {{"None", 0},   {"Box", 1},     {"Plane", 2}, {"Cylinder", 3},
                                    {"Sphere", 4}, {"Capsule", 5}, {"Torus", 6}, {"Hull", 7},
                                    {"Wedge", 8},  {"VeeHull", 9}};
    return table;
}

Material& MeshRenderer::OwnMaterial() {
    if (!material) material = std::make_shared<Material>();
    // Once cloned, both pointers match and later calls return the same copy; a newly set material
    // differs and is cloned afresh.
    if (material != own_) {
        own_ = material->Clone();
        material = own_;
    }
    return *own_;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& c) {
    c.FIELD(mesh).FIELD(size).FIELD(material);
}

}  // namespace engine
