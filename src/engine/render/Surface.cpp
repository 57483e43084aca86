/*
 * Frees SDL surfaces and copies them into bitmaps.
 */
#include "engine/render/Surface.h"

#include <SDL_surface.h>

namespace yard {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

std::optional<Bitmap> ToBitmap(const Surface& surface) {
    if (!surface) return std::nullopt;
    // Other formats are converted and passed through again. A failed conversion yields a null
    // surface, which the second call reports as nothing.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        return ToBitmap(Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    }
    return Bitmap::FromTopDown(surface->w, surface->h, static_cast<const std::uint8_t*>(surface->pixels),
                               surface->pitch);
}

} // namespace yard
