#pragma once

#include "ui/framework/CanvasUiElement.h"

namespace yard {

class Image;
class ItemData;
class RectTransform;

class GiftWindowView final : public Component, public IView {
public:
    Ref<Image> background;
    Ref<Image> giftImage;
    Ref<RectTransform> giftSlot;
    /// Covers the window.
    Ref<Button> giftButton;

    static void Describe(TypeBuilder<GiftWindowView>& type);
};

/// Shows the item that came out of a loot box, until it is tapped away.
class GiftWindow final : public CanvasUiElement<GiftWindowView> {
public:
    static void Describe(TypeBuilder<GiftWindow>& type);

    /// Before it is initialised.
    void SetData(const ItemData& item) { _data = &item; }

private:
    void InitializeInternal() override;
    void BackButton_OnClick();

    const ItemData* _data = nullptr;
};

} // namespace yard
