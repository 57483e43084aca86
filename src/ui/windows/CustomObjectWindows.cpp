// The windows that save and delete custom objects.

#include "devices/wires/WireBase.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "interaction/custom_objects/CustomObjectsStorage.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "interaction/tools/SelectionTool.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/DeleteObjectWindow.h"
#include "ui/windows/MessageWindows.h"
#include "ui/windows/SaveObjectWindow.h"
#include "world/GameLayers.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

/// The selected objects, without debris, in the order they were selected.
std::vector<Ref<SceneObject>> SelectedObjects(const SelectionTool& selection) {
    const int debris = GameLayers::kDebris;
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<PhysicalBeh>& selected : selection.SelectedObjects()) {
        // Empty references are skipped before the owner is asked for its layer.
        if (selected && selected->Owner().Layer() != debris) objects.emplace_back(selected->Owner());
    }
    return objects;
}

/// Pins, and the wires of which an end is selected.
std::vector<Ref<SceneObject>> ToolsToSave(const SelectionTool& selection) {
    std::vector<Ref<SceneObject>> tools;
    for (const Ref<SceneObject>& tool : selection.GetTools()) {
        if (!tool) continue;
        // A tool without a WireBase skips this block and is kept whatever is selected.
        if (const auto* wire = tool->GetComponent<WireBase>()) {
            // An end that is attached to nothing counts as not selected. A wire from a selected
            // crate to an unselected wall is kept, since one selected end is enough.
            const bool first = wire->physicalBeh && selection.IsSelected(wire->physicalBeh.Get());
            const bool second = wire->otherPhysicalBeh && selection.IsSelected(wire->otherPhysicalBeh.Get());
            if (!first && !second) continue;
        }
        tools.push_back(tool);
    }
    return tools;
}

} // namespace

void SaveObjectWindowView::Describe(TypeBuilder<SaveObjectWindowView>& type) {
    type.Field("InputField", &SaveObjectWindowView::inputField);
    type.Field("DoneButton", &SaveObjectWindowView::doneButton);
    type.Field("CloseButton", &SaveObjectWindowView::closeButton);
}

void SaveObjectWindow::Describe(TypeBuilder<SaveObjectWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<SaveCustomObjectsService&, KelpAdvertisingManager&>();
}

void SaveObjectWindow::InitializeInternal() {
    Listen(*View().doneButton, {this, &SaveObjectWindow::DoneButton_OnClick});
    Listen(*View().closeButton, {this, &SaveObjectWindow::CloseButton_OnClick});
    View().inputField->Focus();
    WindowElement::InitializeInternal();
}

// Saves the selection under the typed name. A refused name leaves the window open for another try;
// after an accepted one the window closes, whether or not the save succeeded.
void SaveObjectWindow::DoneButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    const std::string name = View().inputField->Text();
    // The name becomes a file name: one that could not be is refused like an empty one.
    if (name.empty() || !SaveCustomObjectsService::IsValidName(name)) return;
    // Without a selection tool nothing is saved, and the window still closes below.
    if (SelectionTool* selection = SelectionTool::main.Get()) {
        const std::vector<Ref<SceneObject>> objects = SelectedObjects(*selection);
        const std::vector<Ref<SceneObject>> tools = ToolsToSave(*selection);
        // With no objects selected the save is not attempted and no error is shown, even if there
        // are pins or wires. The failure window therefore means that an attempted save did not
        // succeed.
        if (!objects.empty() && !_customObjects.TrySaveEngineObjects(objects, tools, name)) {
            Ui().ShowWindow<CannotSaveFileWindow>(UiWindowType::CannotSaveFileWindow);
        }
    }
    // Closing goes by window type, so a CannotSaveFileWindow shown just above is not the one
    // closed here.
    Ui().CloseWindow(UiWindowType::SaveObjectWindow);
    // Reached after an accepted name, also when the save failed; a refused name and the close
    // button do not lead here.
    _advertising.TryShowAdByModule(AdModule::Interstitial, CustomAdPlacementType::SaveObject);
}

void SaveObjectWindow::CloseButton_OnClick() {
    PlaySound(SoundName::UiPopUpClose);
    Ui().CloseWindow(UiWindowType::SaveObjectWindow);
}

void DeleteObjectWindowView::Describe(TypeBuilder<DeleteObjectWindowView>& type) {
    type.Field("ObjectName", &DeleteObjectWindowView::objectName);
    type.Field("ObjectImage", &DeleteObjectWindowView::objectImage);
    type.Field("NoButton", &DeleteObjectWindowView::noButton);
    type.Field("YesButton", &DeleteObjectWindowView::yesButton);
    type.Field("CloseButton", &DeleteObjectWindowView::closeButton);
}

void DeleteObjectWindow::Describe(TypeBuilder<DeleteObjectWindow>& type) {
    type.Base<UiElement>();
    // The storage is const because the window just takes the preview from it; the deletion goes
    // through the service.
    type.Constructor<SaveCustomObjectsService&, const CustomObjectsStorage&>();
}

void DeleteObjectWindow::InitializeInternal() {
    DeleteObjectWindowView& view = View();
    Listen(*view.noButton, {this, &DeleteObjectWindow::NoButton_OnClick});
    Listen(*view.yesButton, {this, &DeleteObjectWindow::YesButton_OnClick});
    Listen(*view.closeButton, {this, &DeleteObjectWindow::CloseButton_OnClick});
    // The service holds the name of the object to delete, so whoever opens this window has to set
    // it beforehand. The label and the picture are taken from it once, here.
    view.objectName->text = _customObjects.objectToDelete;
    view.objectImage->sprite = _previews.GetSprite(_customObjects.objectToDelete);
    WindowElement::InitializeInternal();
}

void DeleteObjectWindow::YesButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    // Takes no name: the object to delete is chosen by the state of the service, the same one that
    // InitializeInternal read for the label.
    _customObjects.DeleteSavedObject();
    Ui().CloseWindow(UiWindowType::DeleteObjectWindow);
}

// Leaves without deleting and plays the closing sound. YesButton_OnClick does not go through here,
// as it has already played the sound of a tap.
void DeleteObjectWindow::CloseWindow() {
    PlaySound(SoundName::UiPopUpClose);
    Ui().CloseWindow(UiWindowType::DeleteObjectWindow);
}

} // namespace yard
