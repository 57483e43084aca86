#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Strip.h"

namespace yard {

void Describe(EnumBuilder<LineTextureMode>& type);

/// What lines and trails share. The width is in world units whatever the object's scale, and the picture is the
/// material's "_MainTex". In JSON one colour serves as the "gradient".
class StripRenderer : public Renderer, public StripStyle {
public:
    static void Describe(TypeBuilder<StripRenderer>& type);

    Box WorldBounds() const final;
    void Draw(Batch& batch) final;

private:
    virtual std::vector<Vec2> WorldPoints() const = 0;
    virtual bool IsClosed() const { return false; }
};

} // namespace yard
