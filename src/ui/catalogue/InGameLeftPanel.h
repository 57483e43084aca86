/*
 * Declares the catalogue panel, which keeps weight on three sets of state: the tabs and slots it
 * has built, the lock overlays put on tabs, and the flags that say which way its moving parts
 * stand. Buttons, bus messages and the tutorial interface all end in the same few private methods,
 * so a tab opened by the tutorial goes through the same ActivateTab as one that was tapped.
 * Catalogue slots and the player's saved objects share one list and differ in the tab they are
 * filed under.
 */
#pragma once

#include "catalogue/CatalogueEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "ui/catalogue/InGameLeftPanelView.h"
#include "ui/framework/ScreenPartUiElement.h"

namespace yard {

// An enum class has int beneath it unless told otherwise, so this declaration is enough to pass it
// by value.
enum class CustomAdPlacementType;
class CategoryTab;
class ConfigsStorage;
class ItemData;
class ItemSlotBase;
class KelpAbTestService;
class KelpAdvertisingManager;
class LevelService;
class LockUiElementsService;
class MessageBus;
class PopupService;
class SaveCustomObjectsService;
class ShootingManager;
class SpawnService;
class VideoTutorialService;
struct CustomObjectData;
struct HoverItemSlotData;
struct MajorSavedObject;
struct RemoveCustomObjectData;

/// The spawn catalogue: tabs of slots, and around them the controls for mirroring, clearing and the context menu.
class InGameLeftPanel final : public ScreenPartUiElement<InGameLeftPanelView, ItemType>,
                              public ITutorialControlled<ItemType> {
public:
    // Added to the panel's own width when it collapses: a panel 400 wide travels 766.
    static constexpr float kLeftPanelOffsetX = 366;
    // Both how far the button block shifts and how wide the clear block becomes when unfolded.
    static constexpr float kMoveDistance = 350;
    static constexpr float kHidePositionX = -1000;
    static constexpr float kShowPositionX = -200;

    InGameLeftPanel(SpawnService& spawnService, const ConfigsStorage& configs, PopupService& popupService,
                    LevelService& levelService, SaveCustomObjectsService& customObjects, MessageBus& bus,
                    VideoTutorialService& videoTutorials, const ShootingManager& shootingManager, LoopManager& loop,
                    const KelpAbTestService& abTests, KelpAdvertisingManager& advertising,
                    LockUiElementsService& lockService);
    static void Describe(TypeBuilder<InGameLeftPanel>& type);

    void Activate(ItemType type) override { ActivateTab(type); }

    /// A tab that has been locked once is passed over.
    bool Lock(const std::vector<ItemType>& types) override;
    // Stops at the first tab that fails and returns false; true also when there was nothing to
    // unlock.
    bool Unlock(const std::vector<ItemType>& types) override;
    /// Locks again the tabs that have been locked before.
    bool LockAll() override;
    bool UnlockAll() override;

    /// Takes the Clear and Undo buttons away, or brings them back.
    void HideShowClearFoldout();
    /// Starts or ends keeping the context menu's button hidden.
    void ChangeContextButtonVisibility();
    /// Does what a flip button does.
    void ChangeMirroringItemsPanel();
    void ClearAllClick();

    // Changes when the slide starts, not when it ends.
    bool IsCollapsed() const { return _isClosed; }
    bool IsClearBlockUnfolded() const { return _clearButtonsUnfolded; }
    /// The slot of a catalogue item, or null.
    ItemSlotBase* FindSlot(std::string_view itemId) const;
    /// The tab of that type, or null.
    CategoryTab* FindTab(ItemType type) const;

private:
    void InitializeInternal() override;
    void OnShowInternal() override;
    void OnHideInternal() override;
    void DestroyInternal() override;

    // InGameLeftPanelTabs.cpp
    void CreateTabs();
    void CreateItems();
    ItemSlotBase& CreateItemSlot(const ItemData& item);
    void CreateCustomObjectSlots();
    void AddCustomObjectSlot(const MajorSavedObject& record, const std::string& fileName);
    void AddSlot(ItemSlotBase& slot, ItemType tab, const std::string& name);
    void ActivateTab(ItemType type);
    void TabController_OnTabClick(ItemType type) { ActivateTab(type); }
    void OnCustomObjectSaved(const CustomObjectData& message);
    void OnCustomObjectRemoved(const RemoveCustomObjectData& message);
    void OnHoverItemSlot(const HoverItemSlotData& message);
    // Neither method keeps the predicate after it returns, so callers may pass a lambda that
    // refers to their own arguments.
    bool LockTabs(FunctionRef<bool(ItemType)> isChosen, bool relock);
    bool UnlockTabs(FunctionRef<bool(ItemType)> isChosen);

    // InGameLeftPanel.cpp
    void ListenToButtons();
    void CollapsePanel();
    void ExpandPanel();
    void MoveLeftPanel();
    void CollapseIfShooting();
    void FoldUnfoldClearBlock();
    void FoldClearBlock();
    void ClearButton_OnClick();
    void ClearDebrisButton_OnClick();
    void UndoButton_OnClick();
    void ContextMenuButton_OnClick();
    void OnSelectionChanged();
    void ScaleContextButton(float scale);
    void RequestInterstitial(CustomAdPlacementType placement, int count, int per);

    // Held by reference, so the services have to outlive the panel.
    SpawnService& _spawnService;
    const ConfigsStorage& _configs;
    PopupService& _popupService;
    LevelService& _levelService;
    SaveCustomObjectsService& _customObjects;
    VideoTutorialService& _videoTutorials;
    const ShootingManager& _shootingManager;
    LoopManager& _loop;
    const KelpAbTestService& _abTests;
    KelpAdvertisingManager& _advertising;
    LockUiElementsService& _lockService;

    OrderedMap<ItemType, Ref<CategoryTab>> _tabs;
    // Every slot, from the catalogue and from saved objects alike, in the order of creation.
    std::vector<Ref<ItemSlotBase>> _items;
    // The names of the saved objects that have a slot. It has to change together with the
    // favourites tab, since the hint is shown when it is empty.
    std::vector<std::string> _savedObjects;
    // Templates loaded by CreateItems; the common one serves saved objects too.
    Ref<SceneObject> _commonSlot, _rareSlot, _legendarySlot, _vipSlot;
    /// An entry outlives its overlay.
    OrderedMap<ItemType, Ref<SceneObject>> _lockObjects;
    Tween _collapseSequence;
    // The tabs block's full width, to which expanding returns it.
    float _tabsBlockWidth = 0;
    int _undoCounter = 0;
    int _clearAllCounter = 0;
    bool _clearButtonsUnfolded = false;
    bool _isClosed = false;
    // Whether the selection calls for the button; it may be true while the button is kept hidden.
    bool _isContextButtonShow = false;
    bool _isContextButtonForcedHide = false;
    // Remembers on the frames after a shooting that the panel has still to be expanded.
    bool _isShootingStarted = false;
};

} // namespace yard
