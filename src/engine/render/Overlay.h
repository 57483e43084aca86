#pragma once

#include <limits>

namespace yard {

class Batch;

/// Something drawn straight onto the screen, in pixels from its bottom left: over the cameras, or between two.
/// Give it to `Graphics::AddOverlay`; it takes itself off when it is destroyed. (To be sorted among the sprites of a
/// camera, derive from `Renderer` instead.)
class Overlay {
public:
    static constexpr float kAboveCameras = std::numeric_limits<float>::infinity();

    Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay();

    /// Not called when the display does not draw.
    virtual void DrawOverlay(Batch& batch) = 0;
    /// It is drawn after every camera whose depth is at most this; equal overlays go in the order they were added.
    virtual float OverlayDepth() const { return kAboveCameras; }
};

} // namespace yard
