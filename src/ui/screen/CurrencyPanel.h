/*
 * Declares the row of balances as a view, which holds the scene references, and a panel that
 * writes to it. The panel keeps no amounts of its own: it reads the storage when it initializes
 * and then relies on messages from the bus.
 */
#pragma once

#include "catalogue/CatalogueEnums.h"
#include "ui/framework/ScreenPartUiElement.h"

namespace yard {

class Label;
class MessageBus;
class ModelStorage;
class RectTransform;
struct ResourcesData;

class CurrencyPanelView final : public Component, public IView {
public:
    Ref<Button> gems, coins, tickets;
    Ref<Label> gemsCount, coinsCount, ticketsCount;
    Ref<RectTransform> horizontalGroup;
    /// Both show only while the player has tickets.
    Ref<SceneObject> ticketsObject, emptyObject;

    static void Describe(TypeBuilder<CurrencyPanelView>& type);
};

/// The balances, along the top of the screen.
class CurrencyPanel final : public ScreenPartUiElement<CurrencyPanelView, Ref<Button>> {
public:
    CurrencyPanel(ModelStorage& modelStorage, MessageBus& bus);
    static void Describe(TypeBuilder<CurrencyPanel>& type);

private:
    void InitializeInternal() override;
    void OnShowInternal() override;
    void OnHideInternal() override;
    void MessageReceived(const ResourcesData& message);
    void ShowBalance(ResourceType type, int amount);
    Label& LabelOf(ResourceType type) const;

    // Held by reference, so the storage must outlive the panel.
    ModelStorage& _modelStorage;
};

} // namespace yard
