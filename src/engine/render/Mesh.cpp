/*
 * Transforms a mesh's vertices on the CPU and hands one part's triangles to a batch.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/Batch.h"

namespace yard {

void Mesh::Draw(Batch& batch, const Paint& paint, int part, const glm::mat4& matrix) const {
    if (part < 0 || part >= std::ssize(parts)) return;
    // One bad index drops the whole part, so the batch gets no index past the vertices.
    if (std::ranges::any_of(parts[part], [&](std::uint32_t index) { return index >= positions.size(); })) return;

    std::vector<Vertex> vertices;
    vertices.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        vertices.push_back({Vec2(matrix * Vec4(positions[i], 1)), i < uvs.size() ? uvs[i] : Vec2(0), Color::White()});
    }
    batch.DrawTriangles(paint, vertices, parts[part]);
}

} // namespace yard
