#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Geometry.h"

union SDL_Event;

namespace yard {

class RenderTexture;

enum class DisplayMode {
    /// No OpenGL at all. Bounds, visibility, hooks and text measuring still work; pictures are blank.
    NoDraw,
    /// Draws into memory, and needs no desktop.
    Offscreen,
    Window,
};

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Window;
    /// A window's size is in the desktop's units, which may be several pixels each.
    int width = 1280;
    int height = 720;
    std::string title;
    bool fullscreen = false;
    /// Off, an offscreen display draws only for screenshots, captures and painters, which saves most of its time.
    bool drawsEveryFrame = true;
};

/// The window, or what stands in for it, and its OpenGL context. A run in which none is opened is a 1280 x 720 NoDraw.
/// A window passes its focus and its minimising on to the engine, and asks it to quit when closed or terminated.
class Display {
public:
    /// Lasts until the engine stops, or until the next call. Throws with a message for the player.
    static void Open(const DisplayOptions& options);
    static DisplayMode Mode();
    static bool Draws() { return Mode() != DisplayMode::NoDraw; }

    /// Each event of a window, in the Poll phase, after the input has had it.
    static Event<const SDL_Event&>& Events();

    static void Resize(int width, int height);
    /// The pixels at the left, bottom, right and top that `Screen::SafeArea` leaves out.
    static void SetUnsafeMargins(Vec4 pixels);
    static void SetCursorVisible(bool visible);
    static bool IsCursorVisible();
    static void SetVerticalSync(bool on);
    /// A window shows no more frames a second than this. 0, the start, is the rate of the monitor.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetDrawsEveryFrame(bool on);

private:
    friend class RenderScene;

    static bool DrawsThisFrame();
    /// Null unless the mode is Offscreen.
    static const RenderTexture* OffscreenTarget();
    /// Shows the frame and waits until the next is due.
    static void Present();
};

} // namespace yard
