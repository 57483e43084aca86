#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace yard {

/// `Sliced` and `Tiled` fill the renderer's `size` and keep the sprite's borders.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
void Describe(EnumBuilder<SpriteDrawMode>& type);

/// Line-aligned, and what working out the bounds reads (the mirroring, the mode, the sprite and the size) shares one
/// line, so that a renderer's bounds touch two lines: that one and the component's first.
class alignas(64) SpriteRenderer final : public Renderer {
public:
    Color color = Color::White();
    /// Mirror the picture about its pivot.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    std::shared_ptr<Sprite> sprite;
    /// In local units; only for sliced and tiled sprites.
    Vec2 size{1, 1};
    /// A sliced sprite's borders keep their size in the world, however the object is scaled.
    bool bordersIgnoreScale = false;

    static void Describe(TypeBuilder<SpriteRenderer>& type);

    /// What it covers in its object's space; a point without a sprite.
    Box LocalBounds() const;
    Box WorldBounds() const override;
    void Draw(Batch& batch) override;
};

} // namespace yard
