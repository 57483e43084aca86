#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/CanvasDrawable.h"

namespace yard {

/// A particle effect inside the interface: draws the particle systems on its object and below in its own place among
/// the canvas's elements. They run in local space, in canvas units and on unscaled time.
class CanvasParticles final : public Component, public CanvasDrawable {
public:
    /// Stretches the effect about this object's pivot.
    Vec2 scale{1, 1};

    static void Describe(TypeBuilder<CanvasParticles>& type);

    void Play();
    /// Ends emission; the particles live out their lives.
    void Stop();
    /// Ends the effect at once.
    void Clear();
    bool IsAlive() const;

    void DrawOnCanvas(Batch& batch, Color tint) override;

private:
    void OnCreate() override;
};

} // namespace yard
