#pragma once

#include "ui/framework/CanvasUiElement.h"

namespace yard {

class BuyItemSlot;
class ItemData;
class RectTransform;

class BuyItemWindowView final : public Component, public IView {
public:
    Ref<RectTransform> itemSlot;

    static void Describe(TypeBuilder<BuyItemWindowView>& type);
};

/// Offers one locked catalogue item. It is only a frame for the BuyItemSlot of the item's rarity.
class BuyItemWindow final : public CanvasUiElement<BuyItemWindowView> {
public:
    static void Describe(TypeBuilder<BuyItemWindow>& type);

    /// Before it is initialised. The item is Common, Rare or Legendary.
    void SetData(const ItemData& item) { _data = &item; }

private:
    void InitializeInternal() override;
    void DestroyInternal() override;

    void LoadTemplates();
    const SceneObject& SlotTemplate() const;

    const ItemData* _data = nullptr;
    Ref<BuyItemSlot> _slot;
    Ref<SceneObject> _commonSlotTemplate, _rareSlotTemplate, _legendarySlotTemplate;
};

} // namespace yard
