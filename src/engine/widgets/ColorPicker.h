#pragma once

#include "engine/core/Delegate.h"
#include "engine/widgets/Binding.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerEvent.h"

namespace yard {

class Slider;

/// Fills its rectangle with colours that blend into one another.
class ColorRamp final : public Graphic {
public:
    /// Evenly spread: rows from the top, each from the left.
    std::vector<std::vector<Color>> rows;

    static void Describe(TypeBuilder<ColorRamp>& type);

    /// At a fraction of the rectangle, from its bottom left.
    Color ColorAt(Vec2 fraction) const;

    void DrawOnCanvas(Batch& batch, Color tint) override;
};

/// Picks a colour by hue, saturation and value, and optionally alpha.
class ColorPicker final : public UiComponent {
public:
    /// Saturation runs to the right and value upwards. The template binds its presses and drags to `PickShade`.
    Ref<ColorRamp> shades;
    /// A child of `shades`.
    Ref<RectTransform> shadeHandle;
    /// Both range over 0..1.
    Ref<Slider> hueSlider;
    Ref<Slider> alphaSlider;
    Ref<Graphic> preview;
    Event<Color> changed;
    Bindings onChange;

    static void Describe(TypeBuilder<ColorPicker>& type);

    Color CurrentColor() const { return _color; }
    /// Raises `changed` if it differs. A grey keeps the hue that was set before.
    void SetCurrentColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { Change(_color.WithAlpha(alpha)); }
    void SetHue(float hue);
    void PickShade(const PointerEvent& event);

    void Arrange(int axis) override;
    /// What Arrange gives its parts, others may change too: it is laid out every frame.
    void BeforeLayout() override { RelayOut(); }

private:
    void OnCreate() override;
    void OnEnable() override { Watch(); }
    void OnDisable() override { Unwatch(); }

    void FollowWithHsv(Color color);
    void ChangeToHsv();
    void Change(Color color);

    Color _color = Color::White();
    Vec3 _hsv{0, 0, 1};
};

} // namespace yard
