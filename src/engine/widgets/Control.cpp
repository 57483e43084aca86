/*
 * Counts the fingers on a control and shows its state. BeforeLayout gives the image a sprite for
 * being pressed or out of use, and Affect tints the control where that sprite is missing.
 * AffectChildren sinks the children while it is pressed. OnDisable clears the fingers and the
 * sprite, so a control never comes back pressed.
 */
#include "engine/widgets/Control.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace yard {

void Control::Describe(TypeBuilder<Control>& type) {
    type.Base<UiComponent>();
    type.Property("interactable", &Control::Interactable, &Control::SetInteractable);
    type.Field("image", &Control::image);
    type.Field("pressedSprite", &Control::pressedSprite);
    type.Field("disabledSprite", &Control::disabledSprite);
    type.Field("pressedTint", &Control::pressedTint);
    type.Field("disabledTint", &Control::disabledTint);
    type.Field("pressDepth", &Control::pressDepth);
    type.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        // One enabled group on the way up is enough to block the control, and a group further down
        // cannot lift that.
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

Image* Control::TargetImage() const {
    return image ? image.Get() : GetComponent<Image>();
}

void Control::OnPointerDown(const PointerEvent&) {
    // A count, not a flag: with two fingers down, the control stays pressed when one is lifted.
    if (IsUsable()) ++_fingersDown;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A press that was refused above was not counted, yet its release may arrive. Without the
    // bound the count would drop to -1 and the next press would not show.
    _fingersDown = std::max(_fingersDown - 1, 0);
}

void Control::BeforeLayout() {
    // Done every frame while it is held or out of use, since the game swaps these sprites meanwhile. Only controls
    // give an image a sprite of theirs, so one that has taken its own back has nothing to do until that changes.
    const bool showsNone = _interactable && !IsPressed();
    if (showsNone && _showsNone) return;
    _showsNone = showsNone;
    ShowSprite(!_interactable ? disabledSprite : IsPressed() ? pressedSprite : nullptr);
}

void Control::Affect(CanvasState& state) const {
    if (!_interactable) {
        // The tint is used only without a sprite, so the two never add up.
        if (!disabledSprite) state.tint = state.tint * disabledTint;
    } else if (IsPressed() && !pressedSprite) {
        state.tint = state.tint * pressedTint;
    }
}

void Control::AffectChildren(CanvasState& state) const {
    // The control's own image stays in place. The depth is in local units, so it is turned by the
    // transform into the space where the shift is added.
    if (_interactable && IsPressed()) state.shift += GetTransform().TransformVector({0, -pressDepth});
}

void Control::OnEnable() {
    Watch();
}

void Control::OnDisable() {
    Unwatch();
    _fingersDown = 0;
    // Makes the first BeforeLayout after enabling tell the image again, whatever was shown before.
    _showsNone = false;
    ShowSprite(nullptr);
}

void Control::ShowSprite(std::shared_ptr<Sprite> sprite) const {
    if (Image* target = TargetImage()) target->SetOverrideSprite(std::move(sprite));
}

} // namespace yard
