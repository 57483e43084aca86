#pragma once

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/widgets/Binding.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/UiComponent.h"

namespace yard {

class Image;
class Sprite;

/// Base of what the player operates. It is hit through the graphics on and below its object.
///
/// A control that is not interactable looks dimmed and swallows presses. A disabled one looks as usual, and lets
/// presses go on to its parents. Setting a value from code raises the change event if the value differs; the calls
/// bound in the template run before the listeners.
class Control : public UiComponent, public IPressHandler, public ISelectHandler {
public:
    /// Shows the sprites below. Null: the image on the control's object.
    Ref<Image> image;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    /// Each stands in for a missing sprite, and colours the children too.
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.7f};
    /// How far the children sink while it is pressed.
    float pressDepth = 0;

    static void Describe(TypeBuilder<Control>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Enabled, interactable, and in no group that is not.
    bool IsUsable() const;
    bool IsPressed() const { return _fingersDown > 0; }
    /// `image`, or the one it stands for; null if there is none.
    Image* TargetImage() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool TakesSelection() const override { return IsUsable(); }
    void BeforeLayout() override;
    void Affect(CanvasState& state) const override;
    void AffectChildren(CanvasState& state) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSprite(std::shared_ptr<Sprite> sprite) const;

    bool _interactable = true;
    int _fingersDown = 0;
    /// It shows no sprite of its own, and has said so to its image.
    bool _showsNone = false;
};

} // namespace yard
