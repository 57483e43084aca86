#pragma once

#include "engine/render/Display.h"

struct SDL_Window;

namespace yard {

/// An SDL window with a current OpenGL ES 3.0 context. For an offscreen display it is hidden and never drawn to.
class GlWindow {
public:
    /// Throws with a message for the player.
    explicit GlWindow(const DisplayOptions& options);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return _window; }
    Vec2i Size() const;
    Vec2i PixelSize() const;
    int RefreshRate() const;
    /// 0 if the system does not tell.
    float Dpi() const;
    /// Pulls a freely sized window back to between 4:3 and 21:9.
    void KeepLandscape();

private:
    void Create(const DisplayOptions& options);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Vec2i _lastCorrected;
};

} // namespace yard
