/*
 * Fits root canvases to the screen, and tells roots from nested canvases by looking for another
 * canvas further up. FitToScreen sets the size in canvas units and the scale that turns them into
 * pixels, with the factor of the CanvasScaler beside the root. A canvas that moves under another
 * gives up that fit in ReleaseFromScreen, and one that becomes a root takes it on.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasStack.h"
#include "engine/widgets/PointerRouter.h"

namespace yard {
namespace {

constexpr float kSmallestScaleFactor = 0.01f;

// The search starts at the parent, since a canvas would otherwise find itself and never be a root.
Canvas* CanvasAbove(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<UiComponent>();
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("sortingLayer", &Canvas::sortingLayer);
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Field("catchesPointer", &Canvas::catchesPointer);
}

bool Canvas::IsRoot() const {
    return !CanvasAbove(*this);
}

Canvas& Canvas::Root() {
    Canvas* above = CanvasAbove(*this);
    return above ? above->Root() : *this;
}

float Canvas::ScaleFactor() {
    // The scaler is looked up on the root, so a nested canvas reports the factor of its whole
    // tree.
    const auto* scaler = Root().GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->FactorFor(Screen::Size()) : 1.0f;
}

void Canvas::FitToScreen() {
    if (!IsCreated() || !IsRoot()) return;
    _coversScreen = true;
    const float factor = ScaleFactor();
    GetRect().SetPreset(AnchorPreset::Center);
    // With a reference height of 1080 on a 2560x1440 screen the factor is 1.333, so the canvas is
    // 1920x1080 units large and is scaled back up to the full screen.
    GetRect().SetSizeDelta(Screen::Size() / factor);

    // Writing the transform would mark the whole tree as moved.
    Transform& transform = GetTransform();
    if (Vec2(transform.LocalScale()) != Vec2(factor)) transform.SetLocalScale(Vec2(factor));
    if (Vec2(transform.Position()) != Screen::Size() * 0.5f) transform.SetPosition(Screen::Size() * 0.5f);
}

void Canvas::Affect(CanvasState& state) const {
    state.catchesPointer &= catchesPointer;
}

void Canvas::OnCreate() {
    UiComponent::OnCreate();
    CanvasStack::Get().Add(*this);
    PointerRouter::Get();
    FitToScreen();
}

void Canvas::OnParentChanged() {
    if (IsRoot()) {
        FitToScreen();
    } else if (_coversScreen) {
        // Only a canvas that was fitted before is reset. One that moves from parent to parent
        // while nested keeps its own scale and anchors.
        ReleaseFromScreen();
    }
}

void Canvas::ReleaseFromScreen() {
    _coversScreen = false;
    GetTransform().SetLocalScale(Vec2(1));
    GetRect().SetPreset(AnchorPreset::Stretch);
    GetRect().SetMargin({});
}

void Describe(EnumBuilder<CanvasScaleMode>& type) {
    type.Names({"Fixed", "Height", "Width", "Fit"});
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("mode", &CanvasScaler::mode);
    type.Property("scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor);
    type.Property("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution);
}

void CanvasScaler::SetScaleFactor(float factor) {
    _scaleFactor = factor;
    Refit();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    Refit();
}

float CanvasScaler::FactorFor(Vec2 screenSize) const {
    // The lower bound of 1 prevents a division by zero for an empty reference resolution.
    const Vec2 ratio = screenSize / glm::max(_referenceResolution, Vec2(1));
    float factor = _scaleFactor;
    if (mode == CanvasScaleMode::Height) factor = ratio.y;
    if (mode == CanvasScaleMode::Width) factor = ratio.x;
    // A 2400x1080 screen with the reference 1920x1080 has the ratios 1.25 and 1. Fit takes 1, as
    // 1.25 would push the top and bottom off the screen.
    if (mode == CanvasScaleMode::Fit) factor = std::min(ratio.x, ratio.y);
    // FitToScreen divides by this factor, so it must stay above zero.
    return std::max(kSmallestScaleFactor, factor);
}

void CanvasScaler::Refit() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

} // namespace yard
