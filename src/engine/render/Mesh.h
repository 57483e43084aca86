#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace yard {

class Batch;
struct Paint;

/// Triangles in parts that each take their own material.
/// As an asset: `{"positions": [[0, 0, 0], ...], "uvs": [[0, 0], ...], "parts": [[0, 1, 2]]}`.
class Mesh final : public Asset {
public:
    std::vector<Vec3> positions;
    /// Missing ones are (0, 0).
    std::vector<Vec2> uvs;
    /// Three indices a triangle.
    std::vector<std::vector<std::uint32_t>> parts;

    static void Describe(TypeBuilder<Mesh>& type);

    /// Draws nothing for a part that is missing or names a vertex that is. Depth is dropped after `matrix`.
    void Draw(Batch& batch, const Paint& paint, int part, const glm::mat4& matrix) const;
};

} // namespace yard
