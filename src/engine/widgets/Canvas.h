#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/widgets/UiComponent.h"

namespace yard {

/// The root of an interface tree, drawn over all cameras: its rectangle covers the screen, scaled by a CanvasScaler.
/// A canvas inside another is an ordinary rectangle that can be sorted apart. Disabling a canvas hides everything
/// below it from the eye and from fingers, while those objects stay active.
class Canvas final : public UiComponent {
public:
    /// For a nested canvas: sort by its own layer and order, outside any clipping, and not in hierarchy order.
    bool overrideSorting = false;
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    /// False lets fingers through everything below it.
    bool catchesPointer = true;

    static void Describe(TypeBuilder<Canvas>& type);

    bool IsRoot() const;
    Canvas& Root();
    /// Screen pixels per canvas unit.
    float ScaleFactor();
    /// Makes a root canvas cover the screen. Happens by itself every frame.
    void FitToScreen();

    void Affect(CanvasState& state) const override;

private:
    void OnCreate() override;
    void OnEnable() override { FitToScreen(); }
    void OnParentChanged() override;

    void ReleaseFromScreen();

    bool _coversScreen = false;
};

enum class CanvasScaleMode {
    Fixed,  ///< By the scale factor.
    Height, ///< The screen is as high as the reference resolution.
    Width,  ///< The screen is as wide.
    Fit,    ///< The reference resolution just fits on the screen.
};
void Describe(EnumBuilder<CanvasScaleMode>& type);

/// Decides how large a canvas unit is. It only counts beside a root canvas.
class CanvasScaler final : public Component {
public:
    CanvasScaleMode mode = CanvasScaleMode::Height;

    static void Describe(TypeBuilder<CanvasScaler>& type);

    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    /// Pixels per canvas unit on a screen of that size.
    float FactorFor(Vec2 screenSize) const;

private:
    void Refit();

    float _scaleFactor = 1;
    Vec2 _referenceResolution{1920, 1080};
};

} // namespace yard
