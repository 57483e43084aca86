/*
 * Builds the popup menu for what is selected. BuildContextMenu creates the popup at the pointer,
 * CollectCommands gathers and sorts the commands, and AddButton makes a button for each. The
 * commands added here do not store the selection: each reads it from SelectionTool::main when
 * clicked, so it acts on what is selected at that moment. Save, and the click handlers, also use
 * the builder itself, which must therefore outlive the menu.
 */
#include "interaction/context_menu/ContextMenuBuilder.h"

#include <algorithm>

#include "bodies/character/Character.h"
#include "catalogue/ContextMenuData.h"
#include "catalogue/GameContentNames.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "interaction/context_menu/ContextCommandsInParent.h"
#include "interaction/resize/ResizeHandles.h"
#include "interaction/tools/MoveToolBase.h"
#include "interaction/tools/SelectionTool.h"
#include "world/World.h"
#include "world/effects/FrostedLook.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/IConfigs.h"
#include "world/ports/ISandboxAnalytics.h"
#include "world/ports/ISandboxUi.h"

namespace yard {

namespace {

constexpr std::string_view kPopupTemplate = GameTemplates::ContextMenuPopup;
constexpr std::string_view kButtonTemplate = GameTemplates::ActionCommandSlot;
// These names are the keys by which the entries are fetched from ContextMenuData, so they must
// agree with the configured names.
constexpr std::string_view kDeleteCommandName = "Delete";
constexpr std::string_view kSaveCommandName = "Save";
constexpr std::string_view kResizeCommandName = "Resize";
constexpr std::string_view kFreezeCommandName = "Freeze";
constexpr std::string_view kUnFreezeCommandName = "UnFreeze";
/// The material of every limb has this in its name.
constexpr std::string_view kLimbMaterialMark = "Buddy";

// Returns a filtered copy and leaves the selection itself alone, so callers can destroy objects or
// clear the selection while they go through the result.
std::vector<Ref<PhysicalBeh>> SelectedObjects() {
    if (!SelectionTool::main) return {};
    std::vector<Ref<PhysicalBeh>> selected = SelectionTool::main->SelectedObjects();
    // An object destroyed while selected (undone, broken) is no longer offered anything.
    std::erase_if(selected, [](const Ref<PhysicalBeh>& object) { return !object || object->IsPendingDestroy(); });
    return selected;
}

std::vector<Ref<SceneObject>> SelectedTools() {
    if (!SelectionTool::main) return {};
    std::vector<Ref<SceneObject>> selected = SelectionTool::main->SelectedTools();
    std::erase_if(selected, [](const Ref<SceneObject>& object) { return !object || object->IsPendingDestroy(); });
    return selected;
}

void ClearSelection() {
    if (SelectionTool::main) SelectionTool::main->ClearSelection();
}

void DeleteSelection() {
    const std::vector<Ref<SceneObject>> tools = SelectedTools();
    if (!tools.empty()) {
        Destroy(tools.front().Get());
        ClearSelection();
        return;
    }
    for (const Ref<PhysicalBeh>& object : SelectedObjects()) {
        // A limb takes its whole buddy with it.
        if (Character* character = object->Owner().GetComponentInParent<Character>(true)) {
            Destroy(character->Owner());
        } else {
            Destroy(object->Owner());
        }
    }
    // Cleared only after the loop, which takes its objects from the selection.
    ClearSelection();
}

// Works as a switch: while the handles have targets, a second call only drops them.
void ResizeSelection() {
    ResizeHandles* handles = World::main ? World::main->resizeHandles.Get() : nullptr;
    if (!handles) return;
    if (handles->TargetsCount() > 0) {
        handles->ResetTargets();
        return;
    }
    const std::vector<Ref<PhysicalBeh>> selected = SelectedObjects();
    if (selected.empty()) return;
    const auto resizableCount = std::count_if(selected.begin(), selected.end(),
                                              [](const Ref<PhysicalBeh>& object) { return object->resizable; });
    if (resizableCount > 1) {
        // Set only for a group; a single object leaves the multiplier as it was.
        handles->handleDistanceMultiplier = {1, 1};
    } else if (!selected.front()->resizable) {
        return;
    }
    std::vector<Ref<PhysicalBeh>> targets;
    for (const Ref<PhysicalBeh>& object : selected) {
        // An object below another selected one is left out, so that parent and child are not both
        // targets.
        if (object->resizable && !MoveToolBase::IsAnyParentSelected(*object)) targets.push_back(object);
    }
    handles->targets = std::move(targets);
    // Activated last, so the handles do not wake up with the former targets.
    handles->Owner().SetActive(true);
}

/// A frozen object is frosted over, so that the player can see why it stays where it is.
void ShowFrozen(SceneObject& object, bool frozen) {
    // Looking for the effect first makes a repeated call harmless: freezing twice adds no second
    // one, and thawing an object without one does nothing.
    FrostedLook* look = object.GetComponent<FrostedLook>();
    if (frozen && !look) object.AddComponent<FrostedLook>();
    if (!frozen && look) Destroy(look);
}

// Objects without a rigidbody still get the flag and the frost. The flag is what CollectCommands
// reads to choose between Freeze and UnFreeze.
void SetFrozen(bool frozen) {
    for (const Ref<PhysicalBeh>& object : SelectedObjects()) {
        if (object->rigidbody) object->rigidbody->SetType(frozen ? BodyType::Static : BodyType::Dynamic);
        object->isFrozen = frozen;
        ShowFrozen(object->Owner(), frozen);
    }
    ClearSelection();
}

/// The position of a command's entry in the list; -1 for one that is not there.
std::ptrdiff_t PositionOf(const ContextMenuData& data, const ContextMenuData::ContextFieldData& entry) {
    // The sprites are compared as well as the name, so entries that share a name but look
    // different keep their own places in the order.
    const auto& list = data.contextDataList;
    const auto found = std::find_if(list.begin(), list.end(), [&](const ContextMenuData::ContextFieldData& other) {
        return other.commandName == entry.commandName && other.spriteDefault == entry.spriteDefault &&
               other.spriteDown == entry.spriteDown;
    });
    return found == list.end() ? -1 : found - list.begin();
}

} // namespace

void ContextMenuBuilder::Describe(TypeBuilder<ContextMenuBuilder>& type) {
    type.Constructor<IConfigs&, ISandboxUi&, ISandboxAnalytics&>();
}

// Selected objects come first; tools are asked only when no object is selected. The commands of
// several objects are all kept, so one that two objects offer appears twice.
std::vector<ContextCommand> ContextMenuBuilder::CollectCommands() {
    const ContextMenuData& data = _configs.GetContextMenuData();
    std::vector<ContextCommand> commands;

    const std::vector<Ref<PhysicalBeh>> objects = SelectedObjects();
    const std::vector<Ref<SceneObject>> tools = SelectedTools();
    if (!objects.empty()) {
        const bool isMultiSelect = objects.size() > 1;
        for (const Ref<PhysicalBeh>& object : objects) {
            for (ContextCommand& command : CommandsOf(object->Owner(), isMultiSelect)) {
                commands.push_back(std::move(command));
            }
        }
    } else if (!tools.empty()) {
        for (const Ref<SceneObject>& tool : tools) {
            for (ContextCommand& command : CommandsOf(*tool, false)) commands.push_back(std::move(command));
        }
    } else {
        // An empty selection is only logged; the menu still gets Delete, Save and Resize.
        Log::Warning("Attempt to receive context menu on empty selection.");
    }

    commands.push_back({data.Single(kDeleteCommandName), DeleteSelection});
    commands.push_back({data.Single(kSaveCommandName), [this] { SaveSelection(); }});
    commands.push_back({data.Single(kResizeCommandName), ResizeSelection});
    if (!objects.empty()) {
        // One frozen object is enough to offer UnFreeze, which then applies to the whole
        // selection: with one of three frozen, all three are set to unfrozen. Freeze appears only
        // when none is frozen.
        const bool anyFrozen = std::any_of(objects.begin(), objects.end(),
                                           [](const Ref<PhysicalBeh>& object) { return object->isFrozen; });
        if (anyFrozen) {
            commands.push_back({data.Single(kUnFreezeCommandName), [] { SetFrozen(false); }});
        } else {
            commands.push_back({data.Single(kFreezeCommandName), [] { SetFrozen(true); }});
        }
    }

    // Follows the order of the configured list. Positions 3, -1 and 0 end up as -1, 0, 3, so a
    // command that is not in the list comes first. The sort is stable, so equal commands stay in
    // the order in which they were gathered.
    std::stable_sort(commands.begin(), commands.end(), [&](const ContextCommand& a, const ContextCommand& b) {
        return PositionOf(data, a.contextData) < PositionOf(data, b.contextData);
    });
    return commands;
}

std::shared_ptr<IPopup> ContextMenuBuilder::BuildContextMenu() {
    // Read once, so that the popup is created and later placed at the same point.
    const Vec2 pointer = Input::MousePosition();
    SceneObject& instance = _ui.InstantiateTemplate(kPopupTemplate, Vec3(pointer, 0));
    const std::shared_ptr<IContextMenuPopup> popup = _ui.CreateContextMenuPopup(instance);

    const std::vector<ContextCommand> commands = CollectCommands();
    for (const ContextCommand& command : commands) AddButton(command, popup);

    RectTransform& scrollArea = popup->ScrollArea();
    // The height grows with the number of commands up to kMaxHeight; a longer list has to be
    // scrolled.
    const float height = std::min(static_cast<float>(commands.size()) * kCommandHeight + kMinHeight, kMaxHeight);
    scrollArea.SetSize({scrollArea.Size().x, height});

    // At the pointer, but wholly inside the parent.
    if (Transform* transform = popup->PopupTransform()) {
        transform->SetPosition(pointer);
        RectTransform* panel = transform->Owner().GetComponent<RectTransform>();
        const RectTransform* parent = panel ? panel->ParentRect() : nullptr;
        // The panel is as tall as its list, or it would be kept off edges that the list does not reach.
        if (panel) panel->SetSize({panel->Size().x, height});
        if (parent) {
            // Both rectangles are relative to their own origins, so the differences of their edges
            // are the limits for the panel's local position. A panel from 0 to 200 in a parent
            // from -500 to 500 may lie between -500 and 300; a pointer at 400 puts it at 300.
            const Rect inner = panel->LocalRect(), outer = parent->LocalRect();
            const Vec3 local = transform->LocalPosition();
            const auto clamp = [](float value, float low, float high) {
                // A panel larger than its parent has its limits reversed, which std::clamp does
                // not allow. The middle makes it stick out equally on both sides: 0 to 1200 in
                // -500 to 500 gives limits of -500 and -700, so it is placed at -600.
                return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
            };
            transform->SetLocalPosition(
                Vec3(clamp(local.x, outer.Min().x - inner.Min().x, outer.Max().x - inner.Max().x),
                     clamp(local.y, outer.Min().y - inner.Min().y, outer.Max().y - inner.Max().y), local.z));
        }
    }
    return popup;
}

void ContextMenuBuilder::AddButton(const ContextCommand& command, const std::shared_ptr<IContextMenuPopup>& popup) {
    SceneObject& slot = _ui.InstantiateTemplate(kButtonTemplate, Vec3(0, 0, 0), &popup->Content());
    if (Image* image = slot.GetComponentInChildren<Image>(true)) image->sprite = command.contextData.spriteDefault;
    Button* button = slot.GetComponentInChildren<Button>(true);
    // A slot without a button still shows its image but does nothing when clicked.
    if (!button) return;
    button->pressedSprite = command.contextData.spriteDown;
    // A shared pointer in the handler would keep the popup alive for as long as the button holds
    // the handler.
    const std::weak_ptr<IContextMenuPopup> weakPopup = popup;
    // The command is captured by value, because the list it comes from ends with BuildContextMenu.
    button->clicked += [this, command, weakPopup] {
        // A command may have no action; the click then still hides the menu and is reported.
        if (command.contextAction) command.contextAction();
        if (const auto shown = weakPopup.lock()) shown->Hide();
        _analytics.SendContextCommandCalled(command.contextData.commandName);
    };
}

// A single limb in the selection refuses the whole save. Limbs are recognised by their material's
// name, so an object without properties is not taken for one. An empty selection goes straight to
// the save window.
void ContextMenuBuilder::SaveSelection() {
    for (const Ref<PhysicalBeh>& object : SelectedObjects()) {
        if (object->properties && object->properties->AssetName().find(kLimbMaterialMark) != std::string::npos) {
            _ui.ShowCannotSaveWindow();
            return;
        }
    }
    _ui.ShowSaveObjectWindow();
}

} // namespace yard
