/*
 * Draws each part of a mesh with its material and measures its world bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Batch.h"
#include "engine/scene/Transform.h"

namespace yard {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh);
    type.Field("materials", &MeshRenderer::materials);
}

Box MeshRenderer::WorldBounds() const {
    Box local;
    if (mesh && !mesh->positions.empty()) {
        // Starting from a vertex keeps the origin out of the bounds of a mesh that lies away from
        // it.
        local.center = mesh->positions.front();
        for (const Vec3& position : mesh->positions) local.Encapsulate(position);
    }
    return GetTransform().LocalToWorld().MapBox(local);
}

void MeshRenderer::Draw(Batch& batch) {
    if (!mesh) return;
    batch.SetTransform(GetTransform().LocalToWorld());
    for (int part = 0; part < std::ssize(mesh->parts); ++part) {
        Paint paint = BasePaint();
        // A part with no material of its own keeps the one from the base paint.
        if (part < std::ssize(materials) && materials[part]) paint.material = materials[part].get();
        // The batch already has the object's transform; passing it here too would apply it twice.
        mesh->Draw(batch, paint, part, glm::mat4(1));
    }
}

} // namespace yard
