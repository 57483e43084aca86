#pragma once

#include "interaction/custom_objects/SavedObjects.h"
#include "interaction/tools/ToolType.h"
#include "ui/catalogue/ItemSlots.h"

namespace yard {

class CustomObjectsStorage;
class SaveCustomObjectsService;
class ToolManager;

/// A group of objects with its pins and wires that the player saved. Dragging it out builds the group again and lays
/// its connections on release; a tap offers to delete it.
class CustomObjectItemSlot final : public ItemSlotBase {
public:
    static void Describe(TypeBuilder<CustomObjectItemSlot>& type);
    void Construct(CustomObjectsStorage& storage, ToolManager& tools, SaveCustomObjectsService& saves);

    /// Before initialisation. `fileName` is the name the record is stored under, which may differ from the one inside.
    void SetData(MajorSavedObject record, std::string fileName) {
        _majorSavedObject = std::move(record);
        _fileName = std::move(fileName);
    }
    const std::string& FileName() const { return _fileName; }

private:
    void InitializeInternal() override;
    SceneObject* CreateObjectInternal() override;
    void OnEndDragInternal() override;
    void ItemButton_OnClick();
    SceneObject* BuildPart(const MinorSavedObject& part, Transform& parent) const;

    CustomObjectsStorage* _storage = nullptr;
    ToolManager* _tools = nullptr;
    SaveCustomObjectsService* _saves = nullptr;
    MajorSavedObject _majorSavedObject;
    std::string _fileName;
    ToolType _oldToolType = ToolType::None;
};

} // namespace yard
