#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/UiInterfaces.h"

namespace yard {

class Button;
class LayoutElement;
class RectTransform;

class InGameLeftPanelView final : public Component, public IView {
public:
    Ref<Transform> itemsRoot, tabsRoot;
    Ref<RectTransform> tabsBlock, expander, horizontalGroup;
    Ref<Button> flipRightButton, flipLeftButton, collapseButton, expandButton, contextMenuButton;
    Ref<Button> clearButton, clearAllButton, clearDebrisButton, undoButton;
    Ref<Transform> buttonBlock;
    Ref<LayoutElement> clearButtonBlock;
    /// Shown over the list while the custom objects' tab is open and empty. Optional.
    Ref<SceneObject> emptyFavoritesHint;
    float rollUpDuration = 0.3f;
    /// The squared pixels that a finger travels on a slot before it scrolls or spawns.
    float sensitivity = 100;
    /// A drag spawns while the vertical part of its direction is at most this. At 0.87 a swipe within 30 degrees of
    /// upright scrolls the list, and a steep diagonal out of it still spawns.
    float divider = 0.87f;

    static void Describe(TypeBuilder<InGameLeftPanelView>& type);
};

} // namespace yard
