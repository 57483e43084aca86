#pragma once

#include "engine/core/Subscription.h"
#include "ui/popups/PopupBase.h"
#include "world/ports/ISandboxUi.h"

namespace yard {

class ContextMenuPopupView final : public Component {
public:
    Ref<RectTransform> scrollRectTransform;
    Ref<Transform> content;

    static void Describe(TypeBuilder<ContextMenuPopupView>& type);
};

/// The frame of the context menu. It grows when shown, and reports its hiding when it has shrunk.
class ContextMenuPopup final : public PopupBase<IContextMenuPopup>, public IDisposable {
public:
    explicit ContextMenuPopup(Transform& popupTransform);

    PopupType Type() const override { return PopupType::ContextMenu; }
    RectTransform& ScrollArea() const override { return *_view->scrollRectTransform; }
    Transform& Content() const override { return *_view->content; }
    void Show() override;
    void Hide() override;
    void Dispose() override { Hide(); }

    /// For a popup whose local position is a point of the world: puts it over that point, clear of the catalogue
    /// and of the screen's edges.
    void CheckForFitSafeArea();

private:
    Ref<ContextMenuPopupView> _view;
};

} // namespace yard
