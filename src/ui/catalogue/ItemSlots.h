#pragma once

#include <optional>

#include "catalogue/ItemData.h"
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UiElementBase.h"

namespace yard {

class Camera;
class Character;
class ConfigsStorage;
class ConsumablesController;
class Image;
class InGameLeftPanelView;
class ItemHintsController;
class KelpAbTestService;
class KelpAdvertisingManager;
class Label;
class MessageBus;
class ModelStorage;
class PointerTrigger;
class RecoverConsumablesWindow;
class SceneHierarchy;
class ScrollView;
class SpawnService;
class Sprite;
class TutorialManager;
class UnlockItemsController;
struct ConsumableModelData;
struct PointerEvent;
struct UnlockedItemData;

class ItemSlotView final : public Component, public IView {
public:
    Ref<Button> itemButton;
    Ref<Image> backgroundImage, highlightImage, iconImage;
    Ref<SceneObject> newMarker, lockMarker, cart, daily, soon;
    Ref<Label> livesCounter;
    Ref<Image> timer;
    Ref<Label> name;
    /// The timer's frames, from just emptied to nearly full.
    std::vector<std::shared_ptr<Sprite>> timeSprites;

    static void Describe(TypeBuilder<ItemSlotView>& type);
};

/// One entry of the spawn catalogue. A sideways drag makes its object and carries it, frozen and see-through, under
/// the finger; an upright drag scrolls the list. On release the object comes to life and a hand under the finger
/// takes hold of it.
class ItemSlotBase : public UiElementBase<ItemSlotView> {
public:
    static constexpr float kFlipDuration = 0.2f;

    static void Describe(TypeBuilder<ItemSlotBase>& type);
    void Construct(SpawnService& spawnService, const SceneHierarchy& sceneHierarchy, MessageBus& bus,
                   UnlockItemsController& unlockItems, ModelStorage& modelStorage, KelpAdvertisingManager& advertising,
                   const KelpAbTestService& abTests, const ConfigsStorage& configs, const TutorialManager& tutorial,
                   ItemHintsController& hints);

    /// Null for a custom object.
    const ItemData* Item() const { return _itemData; }
    /// Empty for a custom object.
    std::string ItemId() const { return _itemData ? _itemData->id : std::string(); }
    bool IsItemUnlocked() const { return _isItemUnlocked; }
    bool IsInDaily() const { return _isInDaily; }
    bool IsScroll() const { return _isScroll; }
    /// The object being carried, if any.
    SceneObject* Instance() const { return _instance.Get(); }

    void FlipImage();
    void HoverOn();
    void HoverOff();

    // The drag handlers; the slot's PointerTrigger calls them, and tests may too.
    virtual void OnBeginDrag(const PointerEvent& event);
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnEndDrag(const PointerEvent& event);

protected:
    /// Before initialisation.
    void SetItem(const ItemData& item) { _itemData = &item; }

    void InitializeInternal() override;
    void DestroyInternal() override;
    virtual void OnEndDragInternal() {}
    virtual void OnItemUnlocked() {}
    /// Makes the object to carry; null to try again at the next move.
    virtual SceneObject* CreateObjectInternal() = 0;

    /// Lets a hand under the finger take the carried object. Before the object is released.
    void CheckGrip();
    void RefreshNewStatus();
    void UnlockSlotItem();
    void LockSlotItem();
    void BuyItem();

    SpawnService& Spawner() const { return *_spawnService; }
    MessageBus& Bus() const { return *_bus; }
    UnlockItemsController& Unlocks() const { return *_unlockItems; }
    ModelStorage& Models() const { return *_modelStorage; }
    KelpAdvertisingManager& Advertising() const { return *_advertising; }
    const KelpAbTestService& AbTests() const { return *_abTests; }
    const ConfigsStorage& Configs() const { return *_configs; }
    Transform& HumansContainer() const { return *_humansContainer; }
    Transform& ObjectsContainer() const { return *_objectsContainer; }

private:
    void ItemUnlocked(const UnlockedItemData& message);
    void SetLockIcon(bool locked);
    void CreateObject();
    void SetSpriteAlpha(float alpha) const;
    void PlaceUnderPointer(Vec2 screenPosition) const;
    void ShowFirstSpawnHint();
    void ListenToBuyButton();

    SpawnService* _spawnService = nullptr;
    const SceneHierarchy* _sceneHierarchy = nullptr;
    MessageBus* _bus = nullptr;
    UnlockItemsController* _unlockItems = nullptr;
    ModelStorage* _modelStorage = nullptr;
    KelpAdvertisingManager* _advertising = nullptr;
    const KelpAbTestService* _abTests = nullptr;
    const ConfigsStorage* _configs = nullptr;
    const TutorialManager* _tutorial = nullptr;
    ItemHintsController* _hints = nullptr;

    const ItemData* _itemData = nullptr;
    bool _isItemUnlocked = false;
    bool _isInDaily = false;
    bool _isScroll = false;
    bool _isFirstSpawn = true;
    bool _objectCreated = false;
    bool _buyListened = false;
    Vec2 _accumulatedDelta{0};
    Ref<SceneObject> _instance;
    Ref<ScrollView> _scrollRect;
    Ref<InGameLeftPanelView> _inGameLeftPanelView;
    Ref<Camera> _mainCamera;
    Ref<PointerTrigger> _eventTrigger;
    Ref<Transform> _humansContainer, _objectsContainer;
    Tween _flipTween;
    Tween _hoverSequence;
    Color _hoverStartColor;

    static constexpr float kTransparentAlpha = 0.3f;
    static constexpr float kOpaqueAlpha = 1.0f;
};

/// An ordinary catalogue item. Weapons count towards the interstitial rule.
class SimpleObjectItemSlot final : public ItemSlotBase {
public:
    static void Describe(TypeBuilder<SimpleObjectItemSlot>& type);
    void SetData(const ItemData& item) { SetItem(item); }

    void OnEndDrag(const PointerEvent& event) override;

private:
    void InitializeInternal() override;
    SceneObject* CreateObjectInternal() override;
};

/// A character with a number of lives. An empty one shows its recovery timer and offers the refill window.
class ConsumableItemSlot final : public ItemSlotBase {
public:
    ConsumableItemSlot(ConsumablesController& consumables, LoopManager& loop)
        : _consumables(consumables), _loop(loop) {}
    static void Describe(TypeBuilder<ConsumableItemSlot>& type);
    void SetData(const ItemData& item, const ItemData::NewConsumableData& data) {
        SetItem(item);
        _consumableData = data;
    }

    bool IsEmpty() const { return _isEmpty; }
    void OnEndDrag(const PointerEvent& event) override;
    /// The timer's frame after `elapsedSeconds` of a refill that takes `recoveryMinutes`; halves go to the even frame.
    static std::size_t TimerFrame(double elapsedSeconds, float recoveryMinutes, std::size_t frames);

private:
    void InitializeInternal() override;
    void DestroyInternal() override;
    void OnItemUnlocked() override { InitializeBuddyCounter(); }
    SceneObject* CreateObjectInternal() override;

    void InitializeBuddyCounter();
    void OnCountChanged(const ConsumableModelData& message);
    void ShowCount(int count);
    void UpdateTimer();
    void ShowRecoverBuddyWindow();

    ConsumablesController& _consumables;
    LoopManager& _loop;
    ItemData::NewConsumableData _consumableData;
    bool _isEmpty = false;
    bool _hasCounter = false;
    Ref<RecoverConsumablesWindow> _recoverWindow;
};

} // namespace yard
