/*
 * Holds the run's window or offscreen target in one DisplayState, which the static methods of
 * Display and Screen read and change. Open builds that state, and the engine's Poll phase then
 * passes window events to the engine, the input and the listeners. Present ends a frame by showing
 * it and, for a window, sleeping until the next is due. The pixel size is stored, not queried, so
 * it changes only through Open, Resize and window events.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/SdlInput.h"
#include "engine/render/Batcher.h"
#include "engine/render/GlWindow.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/State.h"
#include "engine/scene/Engine.h"

namespace yard {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr float kUsualDpi = 160;
/// Waiting aims this much above the monitor's rate, so that it only takes over where vertical sync does not work.
constexpr double kSyncHeadroom = 1.05;

struct DisplayState final : Object {
    DisplayState() { Engine::On(Phase::Poll) += {this, &DisplayState::Poll}; }

    bool IsWindow() const { return mode == DisplayMode::Window; }

    // Releases in the reverse of the order of need. Since the mode falls back to NoDraw, an Open
    // that throws later leaves a usable display without a window.
    void Close() {
        offscreen.reset();
        batcher.reset();
        window.reset();
        mode = DisplayMode::NoDraw;
    }

    void Poll() {
        if (!IsWindow()) return;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) Engine::Current().RequestQuit();
            // This comes before the input is fed, so that a size change already counts for the
            // event that brings it.
            if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
            // The last argument is pixels per window unit: 2560 pixels across 1280 units give 2.
            // The lower bound of 1 avoids a division by zero.
            FeedSdlEvent(event, pixelSize, static_cast<float>(pixelSize.x) / std::max(window->Size().x, 1));
            events(event);
        }
    }

    void HandleWindowEvent(const SDL_WindowEvent& event) {
        Engine& engine = Engine::Current();
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: return engine.SetVisible(false);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return engine.SetVisible(true);
            // SDL sends RESIZED only for changes from outside, such as the user's dragging, while
            // SIZE_CHANGED also follows SDL_SetWindowSize. So only the latter updates the pixel
            // size.
            case SDL_WINDOWEVENT_RESIZED: return window->KeepLandscape();
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: pixelSize = window->PixelSize();
        }
    }

    void WaitForNextFrame() {
        // A 60 Hz monitor gives 63 frames a second, or 15.9 ms, which is shorter than the 16.7 ms
        // of a working vertical sync.
        const double rate = targetFrameRate > 0 ? targetFrameRate : window->RefreshRate() * kSyncHeadroom;
        const auto period = std::chrono::duration_cast<FrameClock::duration>(std::chrono::duration<double>(1 / rate));
        // Counting from the previous due time keeps the pace even. After a late frame the schedule
        // restarts from now, so lost frames are not made up in a burst.
        nextFrame = std::max(nextFrame + period, FrameClock::now());
        std::this_thread::sleep_until(nextFrame);
    }

    DisplayMode mode = DisplayMode::NoDraw;
    // Taken from the default options, so the size is valid even if Open is never called.
    Vec2i pixelSize{DisplayOptions().width, DisplayOptions().height};
    Vec4 unsafeMargins;
    bool drawsEveryFrame = true;
    bool cursorVisible = true;
    int targetFrameRate = 0;
    FrameClock::time_point nextFrame;
    Event<const SDL_Event&> events;

    // In this order: each needs the one before until it is gone.
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Batcher> batcher;
    std::unique_ptr<RenderTexture> offscreen;
};

DisplayState& State() {
    return PerRun<DisplayState>();
}

} // namespace

void Display::Open(const DisplayOptions& options) {
    DisplayState& state = State();
    // The old window and its resources go before new ones are made, even when the new mode is
    // NoDraw.
    state.Close();
    if (options.mode != DisplayMode::NoDraw) {
        state.window = std::make_unique<GlWindow>(options);
        state.batcher = std::make_unique<Batcher>();
        // Frames are drawn and shown even while there is nothing in them.
        PerRun<RenderScene>();
    }
    // Set only once the window and batcher exist, but before Resize, which creates the offscreen
    // target only if it finds the mode to be Offscreen.
    state.mode = options.mode;
    state.drawsEveryFrame = options.drawsEveryFrame;
    if (state.IsWindow()) {
        state.pixelSize = state.window->PixelSize();
    } else {
        Resize(options.width, options.height);
    }
}

DisplayMode Display::Mode() {
    return State().mode;
}

Event<const SDL_Event&>& Display::Events() {
    return State().events;
}

void Display::Resize(int width, int height) {
    DisplayState& state = State();
    // The stored pixel size is not touched here; it follows when Poll receives the size event.
    if (state.IsWindow()) return SDL_SetWindowSize(state.window->Handle(), width, height);
    // At least one pixel each way, so that dividing by the size, as Camera does, stays possible.
    state.pixelSize = glm::max(Vec2i(width, height), 1);
    // This replaces the earlier target, so a pointer from OffscreenTarget does not outlast a
    // resize.
    if (state.mode == DisplayMode::Offscreen) state.offscreen = std::make_unique<RenderTexture>(width, height);
}

void Display::SetUnsafeMargins(Vec4 pixels) {
    State().unsafeMargins = pixels;
}

void Display::SetCursorVisible(bool visible) {
    // Remembered in every mode, so IsCursorVisible answers the same without a window.
    State().cursorVisible = visible;
    if (State().IsWindow()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Display::IsCursorVisible() {
    return State().cursorVisible;
}

void Display::SetVerticalSync(bool on) {
    if (State().IsWindow()) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Display::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

int Display::TargetFrameRate() {
    return State().targetFrameRate;
}

void Display::SetDrawsEveryFrame(bool on) {
    State().drawsEveryFrame = on;
}

bool Display::DrawsThisFrame() {
    // A window ignores drawsEveryFrame and goes by its visibility alone.
    return State().IsWindow() ? Engine::Current().IsVisible() : Draws() && State().drawsEveryFrame;
}

const RenderTexture* Display::OffscreenTarget() {
    return State().offscreen.get();
}

void Display::Present() {
    DisplayState& state = State();
    if (state.IsWindow()) {
        if (DrawsThisFrame()) SDL_GL_SwapWindow(state.window->Handle());
        // Waits even when nothing is shown; otherwise a minimised window would let the loop run
        // unchecked. The other modes never wait here.
        state.WaitForNextFrame();
    } else if (DrawsThisFrame()) {
        gl::Finish();
    }
}

int Screen::Width() {
    return State().pixelSize.x;
}

int Screen::Height() {
    return State().pixelSize.y;
}

Vec2 Screen::Size() {
    return State().pixelSize;
}

Rect Screen::SafeArea() {
    const Vec4 margins = State().unsafeMargins;
    // Margins are left, bottom, right, top: with 40, 0, 40, 20 on 1280 x 720 the area runs from
    // (40, 0) to (1240, 700).
    return Rect::FromMinMax({margins.x, margins.y}, Size() - Vec2(margins.z, margins.w));
}

float Screen::Dpi() {
    const float dpi = State().IsWindow() ? State().window->Dpi() : 0;
    // Covers both a display without a window and a window that reports no positive value.
    return dpi > 0 ? dpi : kUsualDpi;
}

} // namespace yard
