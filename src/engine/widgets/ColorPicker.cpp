/*
 * Draws a grid of blended colours, and keeps a picker's colour, parts and listeners in step. A
 * picked shade or hue goes into _hsv, from which ChangeToHsv makes the colour; SetCurrentColor
 * goes the other way and derives _hsv from the colour. Both end in Change, which stores the colour
 * and raises the event, while Arrange shows the state on the parts. _hsv is kept beside _color
 * because a grey cannot tell its hue.
 */
#include "engine/widgets/ColorPicker.h"

#include "engine/render/Batch.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Slider.h"

namespace yard {
namespace {

/// Triangles blend only three colours, so a patch between four is drawn in this many strips each way.
constexpr int kStripsPerPatch = 8;

/// Blends the two of `count` evenly spread colours that lie around `fraction`.
template <class ColorOf>
Color Sample(std::size_t count, float fraction, const ColorOf& colorOf) {
    if (count == 0) return Color::White();
    // Three colours at the fraction 0.75 give place 1.5, which is an even blend of the colours 1
    // and 2.
    const float place = Clamp01(fraction) * static_cast<float>(count - 1);
    const auto before = static_cast<std::size_t>(place);
    // At the fraction 1, `before` is already the last index, and the bound keeps the next one
    // inside the list.
    return Lerp(colorOf(before), colorOf(std::min(before + 1, count - 1)), place - static_cast<float>(before));
}

} // namespace

void ColorRamp::Describe(TypeBuilder<ColorRamp>& type) {
    type.Base<Graphic>();
    type.Field("rows", &ColorRamp::rows);
}

Color ColorRamp::ColorAt(Vec2 fraction) const {
    // Rows count from the top but the fraction from the bottom, hence the flip.
    return Sample(rows.size(), 1 - fraction.y, [&](std::size_t row) {
        return Sample(rows[row].size(), fraction.x, [&](std::size_t column) { return rows[row][column]; });
    });
}

void ColorRamp::DrawOnCanvas(Batch& batch, Color tint) {
    if (rows.empty()) return;
    const Vec2i patches(std::ssize(rows.front()) - 1, std::ssize(rows) - 1);
    // Two rows of two colours are one patch, drawn as 8x8 cells. A single row of three needs no
    // strips, since two colours blend exactly, and gives 2x1 cells. The lower bound of 1 still
    // draws a single colour, and avoids dividing by zero below.
    const Vec2i cells = glm::max(patches * (patches.x > 0 && patches.y > 0 ? kStripsPerPatch : 1), Vec2i(1));
    const Rect area = GetRect().LocalRect();

    std::vector<Vertex> vertices;
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            for (const Vec2i& corner : {Vec2i(x, y), Vec2i(x + 1, y), Vec2i(x + 1, y + 1), Vec2i(x, y + 1)}) {
                const Vec2 at = Vec2(corner) / Vec2(cells);
                vertices.push_back({area.Min() + area.Size() * at, at, ColorAt(at) * color * tint});
            }
        }
    }
    batch.DrawQuads({.material = material.get()}, vertices);
}

void ColorPicker::Describe(TypeBuilder<ColorPicker>& type) {
    type.Base<UiComponent>();
    type.Field("shades", &ColorPicker::shades);
    type.Field("shadeHandle", &ColorPicker::shadeHandle);
    type.Field("hueSlider", &ColorPicker::hueSlider);
    type.Field("alphaSlider", &ColorPicker::alphaSlider);
    type.Field("preview", &ColorPicker::preview);
    type.Field("color", &ColorPicker::_color);
    type.Field("onChange", &ColorPicker::onChange);
    type.Method("PickShade", &ColorPicker::PickShade);
}

void ColorPicker::SetCurrentColor(Color color) {
    // The same colour must not touch _hsv: setting black again would otherwise reset the
    // saturation that was picked.
    if (color == _color) return;
    FollowWithHsv(color);
    Change(color);
}

void ColorPicker::SetHue(float hue) {
    // On a grey this changes no colour and raises no event, but the hue is kept and the next
    // Arrange shows it.
    _hsv.x = Clamp01(hue);
    ChangeToHsv();
}

void ColorPicker::PickShade(const PointerEvent& event) {
    const Rect area = shades->GetRect().LocalRect();
    const Vec2 at = shades->GetTransform().InverseTransformPoint(event.position);
    _hsv.y = InverseLerp(area.x, area.Max().x, at.x);
    _hsv.z = InverseLerp(area.y, area.Max().y, at.y);
    ChangeToHsv();
}

void ColorPicker::Arrange(int axis) {
    if (axis != 0) return;
    const Color pure = Color::FromHsv(_hsv.x, 1, 1);
    // Blending these corners gives the HSV colour itself: for red, half the saturation and half
    // the value make (0.5, 0.25, 0.25).
    if (shades) shades->rows = {{Color::White(), pure}, {Color::Black(), Color::Black()}};
    if (shadeHandle) shadeHandle->SetAnchors({_hsv.y, _hsv.z}, {_hsv.y, _hsv.z});
    // Set quietly, since the slider's `changed` would lead back into SetHue.
    if (hueSlider) hueSlider->SetValueQuietly(_hsv.x);
    if (alphaSlider) alphaSlider->SetValueQuietly(_color.a);
    if (preview) preview->color = _color;
}

void ColorPicker::OnCreate() {
    UiComponent::OnCreate();
    // The template writes _color directly, so _hsv has to be derived from it once before anything
    // is shown.
    FollowWithHsv(_color);
    if (hueSlider) hueSlider->changed += {this, &ColorPicker::SetHue};
    if (alphaSlider) alphaSlider->changed += {this, &ColorPicker::SetAlpha};
}

void ColorPicker::FollowWithHsv(Color color) {
    const Vec3 hsv = color.ToHsv();
    _hsv = {hsv.y > 0 ? hsv.x : _hsv.x, hsv.y, hsv.z};
}

void ColorPicker::ChangeToHsv() {
    Change(Color::FromHsv(_hsv.x, _hsv.y, _hsv.z).WithAlpha(_color.a));
}

void ColorPicker::Change(Color color) {
    // Ends the round trip when a listener sets the same colour again. The new colour is stored
    // before the calls, so listeners already read it from CurrentColor.
    if (color == _color) return;
    _color = color;
    CallBindings(onChange, *this, color);
    changed(color);
}

} // namespace yard
