#pragma once

#include "engine/widgets/UiComponent.h"

namespace yard {

/// Fades its object and everything below, or puts them out of use.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    /// False: the controls ignore fingers, but still stop them.
    bool interactable = true;
    /// False: fingers pass through.
    bool catchesPointer = true;

    static void Describe(TypeBuilder<CanvasGroup>& type);

    void Affect(CanvasState& state) const override;
};

/// Cuts off whatever of its children lies outside its rectangle, for the eye and for fingers.
/// A turned rectangle clips to the upright box around it.
class ClipRect final : public UiComponent {
public:
    Padding padding;

    static void Describe(TypeBuilder<ClipRect>& type);

    void AffectChildren(CanvasState& state) const override;
};

} // namespace yard
