#include "engine/render/GlWindow.h"

#include <SDL.h>

#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/render/gl/Objects.h"

namespace yard {
namespace {

constexpr Vec2i kSmallestSize(640, 360);
constexpr float kNarrowestAspect = 4.0f / 3.0f;
constexpr float kWidestAspect = 21.5f / 9.0f; // Monitors sold as 21:9 are a little wider than that.
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(bool offscreen) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Signals become a request to quit, which only a window's loop reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no desktop to open a window on");
}

/// With no desktop SDL falls back on a driver that shows nothing.
bool FellBackToNoDesktop() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

#if defined(__SANITIZE_ADDRESS__)
/// A leak report names the module of each frame and scans each thread's storage. The graphics driver, which SDL
/// unloads when video stops, would leave frames of an unknown module that no suppression can match, and stale thread
/// storage that the leak checker trips over; so sanitized builds keep every library loaded to the end.
void PinLoadedLibraries() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void PinLoadedLibraries() {}
#endif

} // namespace

GlWindow::GlWindow(const DisplayOptions& options) {
    StartVideo(options.mode == DisplayMode::Offscreen);
    try {
        Create(options);
    } catch (...) {
        Close();
        throw;
    }
    gl::ContextCreated();
}

GlWindow::~GlWindow() {
    gl::ContextDestroyed();
    Close();
}

void GlWindow::Create(const DisplayOptions& options) {
    if (FellBackToNoDesktop()) {
        throw std::runtime_error("There is no desktop to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const bool shown = options.mode == DisplayMode::Window;
    Uint32 flags = SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    if (shown && options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const Vec2i size = shown ? Vec2i(options.width, options.height) : Vec2i(1);
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("The graphics driver does not offer OpenGL ES 3.0");
    if (!shown) return;
    SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

void GlWindow::Close() {
    PinLoadedLibraries();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i GlWindow::Size() const {
    Vec2i size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

Vec2i GlWindow::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

int GlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

float GlWindow::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr);
    return dpi;
}

void GlWindow::KeepLandscape() {
    if (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    const Vec2i size = Size();
    const Vec2i allowed(std::min(size.x, CeilToInt(size.y * kWidestAspect)),
                        std::min(size.y, CeilToInt(size.x / kNarrowestAspect)));
    // A window manager that insists on a size gets its way the second time.
    if (allowed != size && std::exchange(_lastCorrected, size) != size)
        SDL_SetWindowSize(_window, allowed.x, allowed.y);
}

} // namespace yard
