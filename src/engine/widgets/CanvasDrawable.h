#pragma once

#include "engine/core/Color.h"

namespace yard {

class Batch;

/// Implemented by a component that draws inside a canvas. While it is enabled it is drawn in hierarchy order: over its
/// parent and earlier siblings, under its children. It needs no rectangle and catches no pointer.
class CanvasDrawable {
public:
    /// The batch is clipped, and has the object's transform, so that positions are local canvas units (under the
    /// identity they are screen pixels). `tint` holds the alpha of the groups above and multiplies all colours.
    virtual void DrawOnCanvas(Batch& batch, Color tint) = 0;

protected:
    ~CanvasDrawable() = default;
};

} // namespace yard
