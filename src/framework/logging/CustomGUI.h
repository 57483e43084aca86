#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/render/Overlay.h"
#include "framework/singletons/SingletonComponent.h"

namespace yard {

/// Switches a debug overlay on and off: by four fingers, by the right mouse button, or by quick taps in one area.
/// In a release build it removes itself.
class CustomGUI final : public SingletonComponent<CustomGUI>, private Overlay {
public:
    /// Hides input from the game while the overlay is on.
    bool shouldStopTouches = false;
    int clicksCount = 5;
    float secondsForClicks = 2;
    /// The corners of the tap area, as fractions of the screen from its bottom left.
    Vec2 clicksRectMinRelativePosition{0};
    Vec2 clicksRectMaxRelativePosition{0};

    static void Describe(TypeBuilder<CustomGUI>& type);

    /// Raised in every drawn frame while the overlay is on. Like the switch, it outlasts the component.
    static Event<Batch&>& OnDebugGUI();
    static bool NeedShowDebugGui();

    static bool IsDevicePlatform();
    static bool IsSimultaneousTouchesSwitchAvailable();
    static bool IsRightMouseButtonSwitchAvailable();
    bool IsMultipleClicksSwitchAvailable() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void DrawOverlay(Batch& batch) override;

    void RecordTap();
    void ForgetTaps();

    std::vector<float> _clickTimes;
    std::size_t _clickTimesIndex = 0;
};

} // namespace yard
