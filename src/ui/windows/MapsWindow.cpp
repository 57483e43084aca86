/*
 * Fills a window with one slot per map offer in the config, and closes it on the back button or on
 * a tap that changes the map. The slots are built while the window initialises, and each one
 * subscribes to the button of its own view. Their handlers point back at the slots, so on
 * destruction the slots are disposed before the list that holds them is emptied.
 */
#include "ui/windows/MapsWindow.h"

#include "catalogue/GameContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/configs/MapsConfig.h"
#include "shell/maps/MapManager.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"

namespace yard {

void MapSlotView::Describe(TypeBuilder<MapSlotView>& type) {
    type.Field("Title", &MapSlotView::title);
    type.Field("Image", &MapSlotView::image);
    type.Field("SlotButton", &MapSlotView::slotButton);
}

void MapsWindowView::Describe(TypeBuilder<MapsWindowView>& type) {
    type.Field("BackButton", &MapsWindowView::backButton);
    type.Field("MapsSlotsRoot", &MapsWindowView::mapsSlotsRoot);
}

void MapsWindow::Describe(TypeBuilder<MapsWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<const ConfigsStorage&, MapManager&>();
}

void MapsWindow::InitializeInternal() {
    Listen(*View().backButton, {this, &MapsWindow::BackButton_OnClick});
    InitializeMapsSlots();
    WindowElement::InitializeInternal();
}

void MapsWindow::InitializeMapsSlots() {
    const SceneObject& slotTemplate = Resources::LoadTemplate(GameTemplates::MapSlot);
    for (const MapsConfig::MapOffer& offer : _configs.GetMapsConfig().mapOffers) {
        SceneObject& object = Instantiate(slotTemplate, &*View().mapsSlotsRoot);
        MapSlotView& view = object.RequireComponent<MapSlotView>();
        // Built in place in a std::list, whose elements keep their address as it grows. The click
        // handler captures that address, so a container that relocates its elements would leave it
        // dangling.
        _mapSlots.emplace_back(view, offer.mapName, *this);
        view.title->text = offer.mapName;
        view.image->sprite = offer.mapSprite;
    }
}

void MapsWindow::BackButton_OnClick() {
    PlaySound(SoundName::UiClickButtonBack);
    Ui().CloseWindow(UiWindowType::MapsWindow);
}

void MapsWindow::DestroyInternal() {
    // The handlers go first, because clear() ends the slots they point at.
    for (MapSlot& slot : _mapSlots) slot.Dispose();
    _mapSlots.clear();
    WindowElement::DestroyInternal();
}

MapsWindow::MapSlot::MapSlot(MapSlotView& view, std::string mapName, MapsWindow& window)
    : _view(view), _mapName(std::move(mapName)), _window(window) {
    // The window is passed along with the handler, but the lambda itself captures the slot.
    view.slotButton->clicked += {&window, [this] { SlotButton_OnClick(); }};
}

void MapsWindow::MapSlot::Dispose() {
    // Clear drops every handler on the button, not just this slot's. A slot whose view or button
    // no longer resolves is skipped.
    if (_view && _view->slotButton) _view->slotButton->clicked.Clear();
}

void MapsWindow::MapSlot::SlotButton_OnClick() {
    _window.PlaySound(SoundName::UiButtonTapOn);
    // The map is changed before the window closes, so the slot's name is not needed after the
    // close.
    _window._mapManager.ChangeMap(_mapName);
    _window.Ui().CloseWindow(UiWindowType::MapsWindow);
}

} // namespace yard
