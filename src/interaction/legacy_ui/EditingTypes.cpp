/*
 * Enters the types of the editing features into the type registry, in a single function that
 * consists of calls to Add. The types are grouped by role: services, plain records, and
 * components. A new type needs its header included above and a place in the group that fits it.
 */
#include "interaction/legacy_ui/EditingTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "interaction/context_menu/ContextCommandsInParent.h"
#include "interaction/context_menu/ContextMenuBuilder.h"
#include "interaction/custom_objects/CustomObjectGroup.h"
#include "interaction/custom_objects/CustomObjectsStorage.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "interaction/legacy_ui/ColorSelection.h"
#include "interaction/legacy_ui/EventComponents.h"
#include "interaction/legacy_ui/GameVersion.h"
#include "interaction/legacy_ui/KeyTriggerEditor.h"
#include "interaction/legacy_ui/LocalStatManager.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/legacy_ui/Serialisation.h"
#include "interaction/legacy_ui/TextField.h"
#include "interaction/legacy_ui/UISoundBehaviour.h"
#include "interaction/legacy_ui/UIStatViewBehaviour.h"
#include "interaction/preferences/Preferences.h"
#include "interaction/preferences/PreferencesManager.h"
#include "interaction/preferences/SettingsScreen.h"
#include "interaction/undo/UndoControllerBehaviour.h"

namespace yard {

// LocalStatManager::StatCollection is entered without LocalStatManager itself. The enum
// UiCoverImage::ImageMode is in none of the lists either; its names come from a free Describe
// function beside that component.
void RegisterEditingTypes(TypeRegistry& registry) {
    // Services of the sandbox's scope.
    registry.Add<UndoControllerBehaviour, ContextMenuBuilder, SaveCustomObjectsService, CustomObjectsStorage,
                 PreferencesManager>();
    // Records.
    registry.Add<Preferences, MigrationEvent, LocalStatManager::StatCollection, EventList>();
    // Components that templates and scenes name.
    registry.Add<ContextCommandsInParent, CustomObjectGroup, NotificationControllerBehaviour, UISoundBehaviour,
                 SerialisableIdentity, SerialiseInstructions, TexturePackApplier, HUDFPS>();
    // The first five raise EventList members, whose own type is entered with the records above.
    // UiEventEmitter is also added by code: ColorSelection puts one on each of its boxes that
    // lacks it.
    registry.Add<OnCollideAction, OnDeleteAction, OnDestructionAction, OnDisintegrateAction, UiEventEmitter,
                 UiHoverEventEmitter, UiCoverImage, UIStatViewBehaviour>();
    // ColorSelection relies on TextField beyond its hex field, since it raises and lowers
    // TextField's count of open dialogs.
    registry.Add<TextField, TextFieldManager, ColorSelection, TriggerEditorBehaviour, KeyTriggerEditor>();
    registry.Add<SettingsGeneratorBehaviour, SettingTemplateBehaviour, SettingButtonBehaviour, SettingsTabsController,
                 PointerReleaseEvent, VideoSettingsInitBehaviour, GameSettingsInitBehaviour, PanelsBehaviour>();
}

} // namespace yard
