#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace yard {

class Batcher;
class Material;
class Mesh;
class PropertyBlock;
class RenderTexture;
class Texture;

/// Draws into a render texture, without a camera, for as long as it lives: keep it on the stack.
/// It does nothing when the display does not draw.
class Painter {
public:
    explicit Painter(RenderTexture& target);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// The pixels, from the bottom left, that positions from -1 to 1 span; nothing outside them changes.
    /// It starts as the whole texture.
    void SetViewport(const Rect& pixels);
    /// Sets the viewport's pixels to exactly these four values.
    void Clear(Color color);
    /// Draws all parts of the mesh.
    void DrawMesh(const Mesh& mesh, const glm::mat4& matrix, const Material* material,
                  const PropertyBlock* properties = nullptr);
    /// Stretches a texture over the viewport.
    void DrawTexture(const Texture& texture, const Material* material = nullptr);

private:
    RenderTexture& _target;
    Batcher* _batcher;
};

} // namespace yard
