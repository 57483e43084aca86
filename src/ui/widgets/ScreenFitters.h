#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace yard {

/// Sits beside a CanvasScaler in its fixed mode, and keeps the screen 1080 units high.
class AutoCanvasScaler final : public Component {
private:
    void OnCreate() override { OnFrame(); }
    void OnFrame() override;

    int _lastHeight = 0;
};

/// Keeps its rectangle clear of a notch at the left or right. One that is anchored to the very middle stays there.
class SafeAreaCorrector final : public Component {
private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
    void ApplySafeArea();

    Rect _lastSafeArea;
};

} // namespace yard
