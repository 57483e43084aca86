/*
 * Writes the player's three balances into their labels and slides the row in and out at the top of
 * the screen. The first values come from the stored player model; after that each ResourcesData
 * message redraws the one balance it names. Both paths end in ShowBalance, so the number format
 * and the rule for hiding tickets have a single home.
 */
#include "ui/screen/CurrencyPanel.h"

#include "engine/core/Strings.h"
#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/helpers/Errors.h"
#include "shell/Messages.h"
#include "shell/model/ModelStorage.h"

namespace yard {

namespace {

// The row's anchored y when hidden; shown, it rests at 0.
constexpr float kHidePositionY = 200;
constexpr std::string_view kRoomForIcon = "     ";

} // namespace

void CurrencyPanelView::Describe(TypeBuilder<CurrencyPanelView>& type) {
    type.Field("Gems", &CurrencyPanelView::gems);
    type.Field("Coins", &CurrencyPanelView::coins);
    type.Field("Tickets", &CurrencyPanelView::tickets);
    type.Field("GemsCount", &CurrencyPanelView::gemsCount);
    type.Field("CoinsCount", &CurrencyPanelView::coinsCount);
    type.Field("TicketsCount", &CurrencyPanelView::ticketsCount);
    type.Field("HorizontalGroup", &CurrencyPanelView::horizontalGroup);
    type.Field("TicketsObject", &CurrencyPanelView::ticketsObject);
    type.Field("EmptyObject", &CurrencyPanelView::emptyObject);
}

CurrencyPanel::CurrencyPanel(ModelStorage& modelStorage, MessageBus& bus) : _modelStorage(modelStorage) {
    Keep(bus.Subscribe<ResourcesData>({this, &CurrencyPanel::MessageReceived}));
}

void CurrencyPanel::Describe(TypeBuilder<CurrencyPanel>& type) {
    type.Base<UiElement>();
    type.Constructor<ModelStorage&, MessageBus&>();
}

// A message covers one balance only, so all three are read here; otherwise a label would keep its
// old text until its own message came.
void CurrencyPanel::InitializeInternal() {
    const model::Resources& balances = _modelStorage.GetPlayer().resources;
    ShowBalance(ResourceType::Coins, balances.coins);
    ShowBalance(ResourceType::Gems, balances.gems);
    ShowBalance(ResourceType::Tickets, balances.tickets);
    ScreenPartUiElement::InitializeInternal();
}

void CurrencyPanel::OnShowInternal() {
    tweens::AnchoredMoveY(*View().horizontalGroup, 0, kPanelSlideSeconds);
}

void CurrencyPanel::OnHideInternal() {
    tweens::AnchoredMoveY(*View().horizontalGroup, kHidePositionY, kPanelSlideSeconds);
}

void CurrencyPanel::MessageReceived(const ResourcesData& message) {
    // The message carries the new total, not a difference, so nothing is added up here.
    ShowBalance(message.resourceType, message.newAmount);
}

void CurrencyPanel::ShowBalance(ResourceType type, int amount) {
    LabelOf(type).text = std::string(kRoomForIcon) + strings::FormatGrouped(amount);
    // Coins and gems stay visible at zero. Tickets at 0 switch both objects off, and 1 or more
    // switches them on.
    if (type != ResourceType::Tickets) return;
    View().ticketsObject->SetActive(amount > 0);
    View().emptyObject->SetActive(amount > 0);
}

Label& CurrencyPanel::LabelOf(ResourceType type) const {
    switch (type) {
        case ResourceType::Coins: return *View().coinsCount;
        case ResourceType::Gems: return *View().gemsCount;
        case ResourceType::Tickets: return *View().ticketsCount;
        // A message about a type without a label ends here too, so a new balance needs its own
        // case.
        default: throw ArgumentOutOfRangeError("type", "There is no such balance");
    }
}

} // namespace yard
