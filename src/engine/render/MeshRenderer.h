#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace yard {

/// Draws a mesh, flattened, in its object's space.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    /// One for each part of the mesh; a part without one takes `material`.
    std::vector<std::shared_ptr<Material>> materials;

    static void Describe(TypeBuilder<MeshRenderer>& type);

    Box WorldBounds() const override;
    void Draw(Batch& batch) override;
};

} // namespace yard
