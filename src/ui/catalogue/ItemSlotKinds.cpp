/*
 * Supplies the objects for two sorts of catalogue slot: ordinary items, placed among the scene's
 * objects, and consumables, placed among its humans at the cost of one from a stored count. Both
 * plug into the base drag through CreateObjectInternal, clear the new marker after a spawn, and
 * try for a grip before the base ends the drag. A consumable slot switches between a number and a
 * recovery timer in ShowCount, driven by bus messages and a frame callback. Both need SetData
 * before they are initialised.
 */
#include <cmath>

#include "bodies/character/Character.h"
#include "engine/core/Strings.h"
#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/helpers/Errors.h"
#include "shell/Messages.h"
#include "shell/ads/KelpAbTestData.h"
#include "shell/ads/KelpAbTestService.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/economy/ConsumablesController.h"
#include "shell/economy/TimeUtil.h"
#include "shell/economy/UnlockItemsController.h"
#include "shell/model/ModelStorage.h"
#include "shell/services/SpawnService.h"
#include "sound/SoundName.h"
#include "ui/catalogue/ItemSlots.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/RecoverConsumablesWindow.h"
#include "world/loop/LoopManager.h"

namespace yard {

namespace {

/// Weapons spawned from any slot while the game runs; the interstitial rule counts them.
int& SpawnedWeapons() {
    static int count = 0;
    return count;
}

bool IsWeapon(ItemType type) {
    return type == ItemType::ColdWeapon || type == ItemType::LightWeapon || type == ItemType::HeavyWeapon ||
           type == ItemType::Explosive;
}

} // namespace

void SimpleObjectItemSlot::Describe(TypeBuilder<SimpleObjectItemSlot>& type) {
    type.Base<ItemSlotBase>();
    type.Constructor<>();
}

void SimpleObjectItemSlot::InitializeInternal() {
    ItemSlotBase::InitializeInternal();
    if (Item()->itemRarity == ItemRarityType::Free) return;
    Button& button = *View().itemButton;
    button.SetEnabled(true);
    // A click on a locked item that can be bought reaches both this listener and the base's
    // BuyItem, so it sounds and opens the window.
    Listen(button, {this, [this] { PlaySound(SoundName::UiClickSmallLock); }});
}

void SimpleObjectItemSlot::OnEndDrag(const PointerEvent& event) {
    CheckGrip();
    ItemSlotBase::OnEndDrag(event);
}

SceneObject* SimpleObjectItemSlot::CreateObjectInternal() {
    const ItemData& item = *Item();
    if (!item.objectTemplate) return nullptr;
    SceneObject& object = Spawner().Create(*item.objectTemplate, ObjectsContainer());
    Unlocks().SetNew(item.id, false);
    RefreshNewStatus();
    AnalyticsManager().SendSceneObjectInstantiated(item.gameName, item.itemType);
    if (IsWeapon(item.itemType)) {
        // Counted before the test data is read, so weapons spawned while the rule is off still
        // move the count.
        const int count = ++SpawnedWeapons();
        const InGameAdvertisingAbTestData& data = AbTests().InGameAdvertisingTestData();
        if (data.isNeedShowInterstitialAfterWeaponSpawned) {
            Advertising().TryShowCountedInterstitial(CustomAdPlacementType::Scene, count,
                                                     data.interstitialPerWeaponSpawned);
        }
    }
    return &object;
}

void ConsumableItemSlot::Describe(TypeBuilder<ConsumableItemSlot>& type) {
    type.Base<ItemSlotBase>();
    type.Constructor<ConsumablesController&, LoopManager&>();
    type.Property("IsEmpty", &ConsumableItemSlot::IsEmpty);
}

void ConsumableItemSlot::InitializeInternal() {
    ItemSlotBase::InitializeInternal();
    const ItemData& item = *Item();
    // Checked even for a locked item, because InitializeBuddyCounter later reads the record
    // without a null test.
    if (!_consumables.GetConsumable(item.id)) {
        throw KeyNotFoundError(fmt::format("The player has no record of the consumable {}", item.id));
    }
    if (IsItemUnlocked()) {
        InitializeBuddyCounter();
    } else {
        View().itemButton->SetEnabled(true);
    }
}

void ConsumableItemSlot::InitializeBuddyCounter() {
    // Reached from initialisation or from the unlock hook; the flag keeps a repeated unlock from
    // adding the listener, callback and subscription again.
    if (std::exchange(_hasCounter, true)) return;
    Button& button = *View().itemButton;
    Listen(button, {this, &ConsumableItemSlot::ShowRecoverBuddyWindow});
    EveryFrame(_loop, {this, &ConsumableItemSlot::UpdateTimer});
    Keep(Bus().Subscribe<ConsumableModelData>({this, &ConsumableItemSlot::OnCountChanged}));
    ShowCount(_consumables.GetConsumable(Item()->id)->count);
}

void ConsumableItemSlot::OnCountChanged(const ConsumableModelData& message) {
    if (message.name == Item()->id) ShowCount(message.newAmount);
}

void ConsumableItemSlot::ShowCount(int count) {
    ItemSlotView& view = View();
    view.livesCounter->text = std::to_string(count);
    // Set before UpdateTimer, which returns unless the slot is empty. At 3 the number shows and
    // the button is off; at 0 the timer takes the number's place and the button opens the recovery
    // window.
    _isEmpty = count == 0;
    view.itemButton->SetEnabled(_isEmpty);
    view.livesCounter->Owner().SetActive(!_isEmpty);
    view.timer->Owner().SetActive(_isEmpty);
    if (_isEmpty) UpdateTimer();
}

void ConsumableItemSlot::UpdateTimer() {
    if (!_isEmpty || !IsItemUnlocked() || !GetSceneObject().ActiveInHierarchy()) return;
    const auto& sprites = View().timeSprites;
    if (sprites.empty()) return;
    const model::Consumable* record = _consumables.GetConsumable(Item()->id);
    if (!record) return;
    const auto elapsed = static_cast<double>(TimeUtil::GetUnixTime() - record->timeStamp);
    const std::size_t index = TimerFrame(elapsed, _consumableData.recoveryTime, sprites.size());
    Image& timer = *View().timer;
    if (timer.sprite != sprites[index]) timer.sprite = sprites[index];
}

std::size_t ConsumableItemSlot::TimerFrame(double elapsedSeconds, float recoveryMinutes, std::size_t frames) {
    if (frames == 0) return 0;
    const auto count = static_cast<double>(frames);
    // At least one second, so that a recovery time of 0 doesn't divide by zero.
    const double recoverySeconds = std::max(static_cast<double>(recoveryMinutes) * 60.0, 1.0);
    // With 10 minutes and 8 frames, 150 seconds give 150 / 600 * 8 = 2, frame 2; 262.5 seconds
    // give 3.5, which rounds to 4. The clamp keeps a full 600 seconds on frame 7 instead of 8,
    // past the end, and a clock set back on frame 0.
    const double frame = std::clamp(elapsedSeconds / recoverySeconds * count, 0.0, count - 1);
    return static_cast<std::size_t>(std::nearbyint(frame));
}

SceneObject* ConsumableItemSlot::CreateObjectInternal() {
    const ItemData& item = *Item();
    if (_isEmpty) {
        // Returning null leaves the drag without an object, so further moves come here again; this
        // test keeps them from reopening the window and repeating its sound.
        if (!_recoverWindow || !_recoverWindow->IsShowed()) ShowRecoverBuddyWindow();
        return nullptr;
    }
    if (!item.objectTemplate) return nullptr;
    // Taken only once the template is known to exist, so a slot without one costs no life. The
    // number on the slot isn't changed here but in OnCountChanged, when a message arrives.
    _consumables.ChangeCount(item.id, -1);
    SceneObject& object = Spawner().Create(*item.objectTemplate, HumansContainer());
    if (object.GetComponent<Character>()) object.SetName(item.gameName);
    Unlocks().SetNew(item.id, false);
    RefreshNewStatus();
    AnalyticsManager().SendSceneObjectInstantiated(item.gameName, item.itemType);
    return &object;
}

void ConsumableItemSlot::OnEndDrag(const PointerEvent& event) {
    CheckGrip();
    ItemSlotBase::OnEndDrag(event);
}

// Serves both a click on the empty slot and a drag from it. The window is remembered so that the
// drag can tell whether it is still open.
void ConsumableItemSlot::ShowRecoverBuddyWindow() {
    PlaySound(SoundName::UiClickSmallLock);
    const ItemData& item = *Item();
    _recoverWindow = Ui().ShowWindow<RecoverConsumablesWindow>(
        UiWindowType::RecoverBuddyWindow, [&item](RecoverConsumablesWindow& window) { window.SetData(item); });
    AnalyticsManager().SendOutOfBuddyWindowOpened(item.gameName);
}

void ConsumableItemSlot::DestroyInternal() {
    // The counter's listener, frame callback and subscription end with the element.
    _recoverWindow = nullptr;
    ItemSlotBase::DestroyInternal();
}

} // namespace yard
