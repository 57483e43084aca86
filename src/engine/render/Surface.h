#pragma once

#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

struct SDL_Surface;

namespace yard {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// A picture as the decoders hand it over.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Nothing for a null surface.
std::optional<Bitmap> ToBitmap(const Surface& surface);

} // namespace yard
