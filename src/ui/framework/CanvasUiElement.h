#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/CanvasOrderingManager.h"
#include "ui/framework/UiElementBase.h"

namespace yard {

/// What all windows share; derive from CanvasUiElement<View>. The template's root has a Canvas, and with a CanvasGroup
/// there it fades. A window ignores input from the moment it starts hiding, and showing it cancels a pending hide.
class WindowElement : public UiElement, public IUiSortable {
public:
    /// Switches the canvases; the objects stay active.
    void SetActive(bool active) override { _ordering.SetActive(active); }
    void SetSortingLayerId(SortingLayer layer) final { _ordering.SetSortingLayerId(layer); }
    void SetSortingOrder(int order) final { _ordering.SetSortingOrder(order); }

    /// Hides it, or lets a running fade end, and then destroys it.
    void HideAndDestroy();

protected:
    void InitializeInternal() override;
    void PlayShowAnimation(Action done) override;
    void PlayHideAnimation(Action done) override;

private:
    void RegisterOverrideSortingCanvases();
    void Fade(bool in, const Action& done);

    CanvasOrderingManager _ordering;
    Tween _fade;
};

template <class TView>
using CanvasUiElement = UiElementBase<TView, WindowElement>;

} // namespace yard
