/*
 * Rebuilds an object group the player saved, in two stages. CreateObjectInternal makes the parts
 * under a fresh group object, and OnEndDragInternal then runs the tools to lay pins and wires
 * relative to where that group stands at release. Both stages work from the record and file name
 * given to SetData, and both apply the spawner's mirroring, the first by scale and the second by
 * turning offsets round. A tap takes another path: it notes the file name for deletion and opens
 * the window for it.
 */
#include "ui/catalogue/CustomObjectItemSlot.h"

#include "bodies/character/Character.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "interaction/custom_objects/CustomObjectsStorage.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "interaction/tools/ToolBase.h"
#include "interaction/tools/ToolManager.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/services/SpawnService.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/DeleteObjectWindow.h"

namespace yard {

namespace {

/// The tools that join two points; a pin needs one.
bool LaysWire(ToolType type) {
    switch (type) {
        case ToolType::ToughBindingWireTool:
        case ToolType::ActivatableWireTool:
        case ToolType::ToughWireTool:
        case ToolType::ElasticWireTool:
        case ToolType::PowerElectroWireTool: return true;
        // A pin lands here as well; OnEndDragInternal tests for it before it asks about wires.
        default: return false;
    }
}

// Goes through the groups in order and returns the first item whose template bears the name. Items
// in development are not filtered out, so a saved part can be rebuilt from an item that
// CreateItems gives no slot.
const SceneObject* FindTemplate(const MenuItemsConfig& catalogue, std::string_view name) {
    for (const ItemsGroupData& group : catalogue.tabs) {
        for (const auto& item : group.items) {
            if (item && item->objectTemplate && item->objectTemplate->Name() == name) return item->objectTemplate.Get();
        }
    }
    return nullptr;
}

} // namespace

void CustomObjectItemSlot::Describe(TypeBuilder<CustomObjectItemSlot>& type) {
    type.Base<ItemSlotBase>();
    type.Constructor<>();
    type.Inject(&CustomObjectItemSlot::Construct);
}

// The constructor takes nothing, so the three pointers stay null until this has run;
// InitializeInternal already needs the storage.
void CustomObjectItemSlot::Construct(CustomObjectsStorage& storage, ToolManager& tools,
                                     SaveCustomObjectsService& saves) {
    _storage = &storage;
    _tools = &tools;
    _saves = &saves;
}

void CustomObjectItemSlot::InitializeInternal() {
    ItemSlotView& view = View();
    view.iconImage->sprite = _storage->GetSprite(_fileName);
    view.itemButton->SetEnabled(true);
    Listen(*view.itemButton, {this, &CustomObjectItemSlot::ItemButton_OnClick});
    ItemSlotBase::InitializeInternal();
    // Written after the base's initialisation, so a text set there would not remain.
    view.name->text = strings::ToUpper(_fileName);
}

SceneObject* CustomObjectItemSlot::CreateObjectInternal() {
    SceneObject& group = SceneObject::Create(_fileName, &ObjectsContainer());
    group.SetLayer(ObjectsContainer().Owner().Layer());
    group.GetTransform().SetLocalPosition(Vec3(0));
    // A part that cannot be built is skipped, so the group may come out with fewer parts than were
    // saved.
    for (const MinorSavedObject& part : _majorSavedObject.listOfObjects) BuildPart(part, group.GetTransform());
    if (Spawner().IsMirrored()) {
        const Vec3 scale = group.GetTransform().LocalScale();
        // Negating the parent's x turns the whole arrangement round: a part at local x 2 shows up
        // where -2 would be.
        group.GetTransform().SetLocalScale(Vec3(-scale.x, scale.y, scale.z));
    }
    AnalyticsManager().SendSceneObjectInstantiated(_fileName, ItemType::Favorite);
    return &group;
}

SceneObject* CustomObjectItemSlot::BuildPart(const MinorSavedObject& part, Transform& parent) const {
    const SceneObject* original = FindTemplate(Configs().GetMenuItemsConfig(), part.type);
    if (!original) {
        Log::Warning("The custom object {} has a part of the unknown type {}; it is left out", _fileName, part.type);
        return nullptr;
    }
    // The part must face the way its final scale says: the group's mirroring and the saved sign together.
    SpawnService& spawner = Spawner();
    const bool catalogueMirrored = spawner.IsMirrored();
    // Two flips cancel out: a part saved with x scale -1 under a mirrored catalogue gives true !=
    // true, so it is created unmirrored. With x scale 1 the same catalogue gives a mirrored one.
    spawner.SetMirrored((part.scale.x < 0) != catalogueMirrored);
    SceneObject& object = spawner.Create(*original, parent);
    // The flag is shared, and CreateObjectInternal reads it again once the parts are done. Left as
    // the last part needed it, it would decide the mirroring of the whole group.
    spawner.SetMirrored(catalogueMirrored);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(Vec3(part.pos, 0));
    transform.SetLocalAngle(part.angle);
    // Set after creation, so the saved scale, sign included, replaces the one the new object came
    // with.
    transform.SetLocalScale(part.scale);
    return &object;
}

void CustomObjectItemSlot::OnEndDragInternal() {
    SceneObject* carried = Instance();
    if (IsScroll() || !carried) return;
    const float mirror = Spawner().IsMirrored() ? -1.0f : 1.0f;
    const Vec2 origin = Vec2(carried->GetTransform().Position());
    for (const ConnectionSavedObject& connection : _majorSavedObject.listOfConnections) {
        const Ref<ToolBase> previous = _tools->CurrentTool();
        // Remembered for each connection, since the tool is about to be swapped; None stands for
        // having had no tool.
        _oldToolType = previous ? previous->Type() : ToolType::None;
        _tools->SetToolByType(connection.type);
        std::vector<Vec2> points;
        // Offsets are counted from the group's position. With the origin at (5, 1) and mirroring
        // on, an offset of (2, 3) gives (3, 4).
        const auto at = [&](Vec2 offset) { return origin + Vec2(mirror * offset.x, offset.y); };
        if (connection.type == ToolType::Nail) {
            points.push_back(at(connection.firstObjConnectionPos));
        } else if (LaysWire(connection.type)) {
            points.push_back(at(connection.firstObjConnectionPos));
            points.push_back(at(connection.nextObjConnectionPos));
        }
        if (const Ref<ToolBase> tool = _tools->CurrentTool()) tool->OnToolLoadFromSave(points);
        _tools->SetToolByType(_oldToolType);
    }
}

void CustomObjectItemSlot::ItemButton_OnClick() {
    PlaySound(SoundName::UiClickSmallLock);
    if (IsScroll()) return;
    // Put down before the window opens, because the call below passes nothing but the window's
    // type.
    _saves->objectToDelete = _fileName;
    Ui().ShowWindow<DeleteObjectWindow>(UiWindowType::DeleteObjectWindow);
}

} // namespace yard
