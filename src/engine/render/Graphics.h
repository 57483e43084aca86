#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/Bitmap.h"

namespace yard {

class Material;
class Mesh;
class Overlay;
class PropertyBlock;
class RenderTexture;
class Texture;

/// Drawing as a whole. Every call works without a display that draws; pictures are then blank.
class Graphics {
public:
    /// Shader values for everything that has none of its own. "_Time" holds the seconds since the level was loaded.
    static PropertyBlock& Globals();

    /// Adding twice is harmless.
    static void AddOverlay(Overlay& overlay);
    static void RemoveOverlay(Overlay& overlay);

    /// How many draw calls the last drawn frame or screenshot took.
    static int DrawCalls();
    /// Draws the cameras and overlays as they are now and returns the picture.
    static Bitmap Screenshot();

    /// Stretches `source` over `target`, replacing its contents; with a material, blending as that says.
    static void Blit(const Texture& source, RenderTexture& target, const Material* material = nullptr);
    /// Draws a part of a mesh, at once, into whatever is being drawn: call it from `Camera::rendered`, a renderer or
    /// an overlay. Anywhere else it does nothing.
    static void DrawMeshNow(const Mesh& mesh, int part, const glm::mat4& matrix, const Material* material);
};

} // namespace yard
