/*
 * Turns pointer drags on a catalogue entry into either list scrolling or a spawned object, and
 * keeps the entry's markers in step with its unlock state. Construct must hand over the services
 * before InitializeInternal, which finds the scene objects, subscribes to the pointer and the bus,
 * and works out the first state. A drag adds up in _accumulatedDelta until OnDrag picks a mode;
 * _isScroll or _objectCreated then holds that mode until OnEndDrag clears it. Subclasses supply
 * the object through CreateObjectInternal and call CheckGrip before the base OnEndDrag, which
 * forgets the object.
 */
#include <cmath>

#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "catalogue/MenuItemsConfig.h"
#include "devices/activation/UseSignal.h"
#include "devices/melee/GripBehaviour.h"
#include "engine/core/Strings.h"
#include "engine/inject/MessageBus.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerTrigger.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetTweens.h"
#include "interaction/undo/UndoActions.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "shell/Messages.h"
#include "shell/ads/KelpAbTestService.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/configs/DailyConfig.h"
#include "shell/economy/ProgressControllers.h"
#include "shell/economy/UnlockItemsController.h"
#include "shell/model/ModelStorage.h"
#include "shell/scene/SceneHierarchy.h"
#include "shell/services/SpawnService.h"
#include "shell/tutorial/TutorialManager.h"
#include "ui/catalogue/InGameLeftPanelView.h"
#include "ui/catalogue/ItemSlots.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/BuyItemWindow.h"
#include "world/World.h"
#include "world/behaviours/Markers.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kHoverPulseSeconds = 0.5f;
constexpr float kHoverFadeOutSeconds = 1.0f;
/// Of the camera's orthographic size: how far from the finger a limb may be to take a dropped object.
constexpr float kGripRadiusFactor = 0.05f;

} // namespace

void ItemSlotView::Describe(TypeBuilder<ItemSlotView>& type) {
    type.Field("ItemButton", &ItemSlotView::itemButton);
    type.Field("BackgroundImage", &ItemSlotView::backgroundImage);
    type.Field("HighlightImage", &ItemSlotView::highlightImage);
    type.Field("IconImage", &ItemSlotView::iconImage);
    type.Field("New", &ItemSlotView::newMarker);
    type.Field("Lock", &ItemSlotView::lockMarker);
    type.Field("Cart", &ItemSlotView::cart);
    type.Field("Daily", &ItemSlotView::daily);
    type.Field("Soon", &ItemSlotView::soon);
    type.Field("LivesCounter", &ItemSlotView::livesCounter);
    type.Field("Timer", &ItemSlotView::timer);
    type.Field("Name", &ItemSlotView::name);
    type.Field("TimeSprites", &ItemSlotView::timeSprites);
}

void ItemSlotBase::Describe(TypeBuilder<ItemSlotBase>& type) {
    type.Base<UiElement>();
    type.Inject(&ItemSlotBase::Construct);
    type.Property("ItemId", &ItemSlotBase::ItemId);
    type.Property("IsItemUnlocked", &ItemSlotBase::IsItemUnlocked);
    type.Property("IsScroll", &ItemSlotBase::IsScroll);
}

void ItemSlotBase::Construct(SpawnService& spawnService, const SceneHierarchy& sceneHierarchy, MessageBus& bus,
                             UnlockItemsController& unlockItems, ModelStorage& modelStorage,
                             KelpAdvertisingManager& advertising, const KelpAbTestService& abTests,
                             const ConfigsStorage& configs, const TutorialManager& tutorial,
                             ItemHintsController& hints) {
    _spawnService = &spawnService;
    _sceneHierarchy = &sceneHierarchy;
    _bus = &bus;
    _unlockItems = &unlockItems;
    _modelStorage = &modelStorage;
    _advertising = &advertising;
    _abTests = &abTests;
    _configs = &configs;
    _tutorial = &tutorial;
    _hints = &hints;
}

// The item, if there is one, must be set before this runs, since the icon, name and first lock
// state are read from it here. A slot without an item counts as unlocked.
void ItemSlotBase::InitializeInternal() {
    ItemSlotView& view = View();
    SceneObject& object = GetSceneObject();
    _scrollRect = object.GetComponentInParent<ScrollView>(true);
    _inGameLeftPanelView = object.GetComponentInParent<InGameLeftPanelView>(true);
    _mainCamera = _sceneHierarchy->GetElement("Main Camera").GetComponent<Camera>();
    _eventTrigger = object.RequireComponent<PointerTrigger>();
    // The handlers are virtual, so a subclass's OnEndDrag is the one that runs. The removal below
    // has to name the same pairs of object and member.
    _eventTrigger->dragBegan += {this, &ItemSlotBase::OnBeginDrag};
    _eventTrigger->dragged += {this, &ItemSlotBase::OnDrag};
    _eventTrigger->dragEnded += {this, &ItemSlotBase::OnEndDrag};
    Keep(Subscription([this, trigger = _eventTrigger] {
        if (!trigger) return;
        trigger->dragBegan -= {this, &ItemSlotBase::OnBeginDrag};
        trigger->dragged -= {this, &ItemSlotBase::OnDrag};
        trigger->dragEnded -= {this, &ItemSlotBase::OnEndDrag};
    }));
    Keep(_bus->Subscribe<UnlockedItemData>({this, &ItemSlotBase::ItemUnlocked}));

    if (_itemData) {
        const ItemData& item = *_itemData;
        view.iconImage->sprite = item.icon;
        Transform& icon = view.iconImage->GetTransform();
        icon.SetLocalAngle(item.menuUiData.rotationAngle);
        icon.SetLocalScale(Vec3(item.menuUiData.scaleFactor, item.menuUiData.scaleFactor, 1));
        // An item marked Soon starts locked with no way to buy it: the flag is false, so
        // CreateObject returns at once, and no buy listener is added.
        if (item.developmentState == DevelopmentState::Soon) {
            view.soon->SetActive(true);
            SetLockIcon(false);
            view.itemButton->SetEnabled(false);
            _isItemUnlocked = false;
        } else {
            // Free and premium items are open without a look at the unlock record; any other
            // rarity needs its id there.
            _isItemUnlocked = item.itemRarity == ItemRarityType::Free || item.itemRarity == ItemRarityType::Premium ||
                              _unlockItems->IsUnlocked(item.id);
            if (_isItemUnlocked) {
                SetLockIcon(false);
            } else {
                // A locked item offered in a daily slot shows the daily marker in place of the
                // cart and gets no buy listener here. LockSlotItem reads the stored _isInDaily
                // later to choose the same marker.
                const auto& days = _configs->GetDailyConfig().dailySlots;
                _isInDaily = std::ranges::any_of(
                    days, [&](const DailyConfig::DailyData& day) { return day.itemIdData.GetId() == item.id; });
                if (_isInDaily) {
                    view.daily->SetActive(true);
                    SetLockIcon(false);
                } else {
                    SetLockIcon(true);
                    ListenToBuyButton();
                }
            }
        }
        _isFirstSpawn = !_hints->IsItemAlreadyUsed(item.id);
        view.name->text = strings::ToUpper(item.gameName);
    } else {
        _isItemUnlocked = true;
    }
    // Needs _isItemUnlocked settled above, since a locked item doesn't show the new marker.
    RefreshNewStatus();
    _humansContainer = _sceneHierarchy->GetElement("Humans").GetTransform();
    _objectsContainer = _sceneHierarchy->GetElement("Objects").GetTransform();
    UiElementBase::InitializeInternal();
}

// The tweens are killed first so that none goes on writing to the icon or highlight of a slot
// being torn down. The buy listener was added by hand, not through Keep, so it is removed by hand
// too.
void ItemSlotBase::DestroyInternal() {
    _flipTween.Kill();
    _hoverSequence.Kill();
    if (View().itemButton && std::exchange(_buyListened, false)) {
        View().itemButton->clicked -= {this, &ItemSlotBase::BuyItem};
    }
    UiElementBase::DestroyInternal();
}

// Changes the cart marker only. Callers set _isItemUnlocked themselves, and that flag is what
// CreateObject obeys.
void ItemSlotBase::SetLockIcon(bool locked) {
    View().cart->SetActive(locked);
}

void ItemSlotBase::ListenToBuyButton() {
    // Initialisation and LockSlotItem both come here; the flag keeps a second call from
    // subscribing again, which would run BuyItem twice for one click.
    if (std::exchange(_buyListened, true)) return;
    View().itemButton->SetEnabled(true);
    View().itemButton->clicked += {this, &ItemSlotBase::BuyItem};
}

void ItemSlotBase::RefreshNewStatus() {
    View().newMarker->SetActive(_itemData && _isItemUnlocked && _unlockItems->IsNew(_itemData->id));
}

void ItemSlotBase::ItemUnlocked(const UnlockedItemData& message) {
    if (_itemData && message.id == _itemData->id) UnlockSlotItem();
}

void ItemSlotBase::UnlockSlotItem() {
    // The hook runs while _isItemUnlocked is still false. A consumable slot sets up its counter in
    // it, and its UpdateTimer returns early on that flag, so an empty slot's timer picture waits
    // for the next frame callback.
    OnItemUnlocked();
    _isItemUnlocked = true;
    SetLockIcon(false);
    View().daily->SetActive(false);
    RefreshNewStatus();
    if (std::exchange(_buyListened, false)) View().itemButton->clicked -= {this, &ItemSlotBase::BuyItem};
}

void ItemSlotBase::LockSlotItem() {
    _isItemUnlocked = false;
    if (_isInDaily) {
        View().daily->SetActive(true);
    } else {
        SetLockIcon(true);
    }
    ListenToBuyButton();
    RefreshNewStatus();
}

void ItemSlotBase::BuyItem() {
    if (!_itemData) return;
    const ItemData& item = *_itemData;
    Ui().ShowWindow<BuyItemWindow>(UiWindowType::BuyItemWindow,
                                   [&item](BuyItemWindow& window) { window.SetData(item); });
    AnalyticsManager().SendBuyWindowOpened(item.gameName);
}

void ItemSlotBase::OnBeginDrag(const PointerEvent& event) {
    if (_scrollRect) _scrollRect->OnBeginDrag(event);
}

void ItemSlotBase::OnDrag(const PointerEvent& event) {
    // Movement adds up over the whole drag, so small slow steps still reach the threshold, and the
    // direction is measured from the start of the drag. With a sensitivity of 100, a total of (6,
    // 6) gives 72 and waits, while (8, 8) gives 128 and goes on.
    _accumulatedDelta += event.delta;
    // Without a panel the threshold is 0 and the divider 1, so the first move is enough and even
    // an upright drag spawns.
    const float sensitivity = _inGameLeftPanelView ? _inGameLeftPanelView->sensitivity : 0;
    if (glm::dot(_accumulatedDelta, _accumulatedDelta) < sensitivity) return;
    if (_isScroll) {
        if (_scrollRect) _scrollRect->OnDrag(event);
        return;
    }
    const float length = glm::length(_accumulatedDelta);
    const Vec2 direction = length > 0.00001f ? _accumulatedDelta / length : Vec2(0);
    const float divider = _inGameLeftPanelView ? _inGameLeftPanelView->divider : 1;
    // With a divider of 0.87, a total of (8, 8) has a vertical part of about 0.71 and spawns,
    // while (4, 10) has about 0.93 and scrolls. _objectCreated is tested first so that a carried
    // object can be taken straight up without the drag turning into a scroll. A locked slot
    // creates nothing here and sets no mode, so its next move is judged afresh.
    if (_objectCreated || std::abs(direction.y) <= divider) {
        CreateObject();
        SetSpriteAlpha(kTransparentAlpha);
        PlaceUnderPointer(event.position);
    } else {
        if (_scrollRect) _scrollRect->OnDrag(event);
        _isScroll = true;
    }
}

void ItemSlotBase::OnEndDrag(const PointerEvent& event) {
    // The list was told of the drag's start before the mode was known, so it is told of the end
    // even after a spawn.
    if (_scrollRect) _scrollRect->OnEndDrag(event);
    if (_objectCreated && _instance) {
        SetSpriteAlpha(kOpaqueAlpha);
        SpawnService::Release(*_instance);
    }
    // Runs before the fields are reset, so an override can still read Instance() and IsScroll().
    OnEndDragInternal();
    _instance = nullptr;
    _objectCreated = false;
    _isScroll = false;
    _accumulatedDelta = Vec2(0);
}

// Called on each move that spawns or carries, so it returns at once when the object exists.
// _objectCreated is set only at the end: a null from CreateObjectInternal leaves it false.
void ItemSlotBase::CreateObject() {
    if (_objectCreated || !_isItemUnlocked) return;
    SceneObject* object = CreateObjectInternal();
    if (!object) return;
    _instance = *object;
    if (_itemData) {
        // Templates may carry an empty provider for their id.
        auto* provider = object->GetComponent<ItemIdProvider>();
        if (!provider) provider = &object->AddComponent<ItemIdProvider>();
        if (provider->ItemId().empty()) provider->SetItemId(*_itemData);
        // During the tutorial the hint is neither shown nor marked as used, which keeps it for a
        // later spawn.
        if (!_tutorial->IsTutorialActive() && _isFirstSpawn) ShowFirstSpawnHint();
    }
    // Stays suspended until OnEndDrag calls Release; in between, PlaceUnderPointer sets its
    // position directly on the moves.
    SpawnService::Suspend(*object);
    // Undo names it as the catalogue does, not by the copy's own name ("Crate(Clone)").
    UndoControllerBehaviour::RegisterAction(_itemData
                                                ? std::make_shared<ObjectCreationAction>(*object, _itemData->gameName)
                                                : std::make_shared<ObjectCreationAction>(*object));
    _objectCreated = true;
}

void ItemSlotBase::ShowFirstSpawnHint() {
    const ItemData& item = *_itemData;
    if (!item.hint.empty()) {
        _bus->Publish(TooltipData{true, item.hint, _configs->GetMenuItemsConfig().defaultTooltipDuration});
    }
    // Recorded even when the hint is empty, so the item no longer counts as a first spawn.
    _isFirstSpawn = false;
    _hints->SetItemAlreadyUsed(item.id);
}

void ItemSlotBase::SetSpriteAlpha(float alpha) const {
    if (!_instance) return;
    for (SpriteRenderer* sprite : _instance->GetComponentsInChildren<SpriteRenderer>(true)) sprite->color.a = alpha;
}

void ItemSlotBase::PlaceUnderPointer(Vec2 screenPosition) const {
    if (!_instance || !_mainCamera) return;
    const Vec2 world = _mainCamera->ScreenToWorldPoint(screenPosition);
    Transform& transform = _instance->GetTransform();
    transform.SetPosition(Vec3(world, 0));
    transform.SetAngle(0);
}

// Works only while _instance is set, hence before the base OnEndDrag. The first collider found in
// the circle decides: if it isn't a limb of a character, nothing is gripped. The radius follows
// the zoom, so an orthographic size of 10 gives 0.5 world units.
void ItemSlotBase::CheckGrip() {
    if (!_instance || !World::main || !World::main->camera) return;
    const float radius = World::main->camera->orthographicSize * kGripRadiusFactor;
    Collider* collider = Physics::FirstInCircle(World::main->mousePosition, radius);
    if (!collider) return;
    auto* limb = collider->GetComponent<BodyPartBehaviour>();
    if (!limb || !limb->character) return;
    PhysicalBeh* item = _instance->GetComponent<PhysicalBeh>();
    bool gripped = false;
    const auto holds = [item](const GripBehaviour& hand) {
        return item && hand.IsHolding() && hand.CurrentlyHolding().Get() == item;
    };
    // The signal goes to all the hands found on the character, not just the one near the finger.
    // Comparing each hand before and after tells a new hold from an old one, and the flag sends
    // one event even if two hands take the object.
    for (GripBehaviour* hand : limb->character->GetComponentsInChildren<GripBehaviour>()) {
        const bool heldBefore = holds(*hand);
        hand->Owner().Broadcast("Use", UseSignal(*_instance, UseSignal::kGreen));
        if (!heldBefore && holds(*hand)) gripped = true;
    }
    if (gripped) AnalyticsManager().SendGripCreated(_itemData ? _itemData->gameName : _instance->Name());
}

void ItemSlotBase::FlipImage() {
    // Finishes a flip still under way, so that the scale read next is a full one. From 0.8, a
    // second call halfway through first jumps to -0.8 and then heads for 0.8; negating a
    // half-turned scale would leave the icon too narrow.
    _flipTween.Complete();
    Transform& icon = View().iconImage->GetTransform();
    _flipTween = tweens::ScaleX(icon, -icon.LocalScale().x, kFlipDuration);
}

void ItemSlotBase::HoverOn() {
    if (_hoverSequence.IsRunning()) return;
    Image& highlight = *View().highlightImage;
    // The pulse returns to this alpha, not to zero: from 0.2 it rises to 1 in half a second and
    // falls back to 0.2 in the next.
    _hoverStartColor = highlight.color;
    _hoverSequence = tweens::Sequence()
                         .Append(tweens::Fade(highlight, 1, kHoverPulseSeconds))
                         .Append(tweens::Fade(highlight, _hoverStartColor.a, kHoverPulseSeconds))
                         .Repeated()
                         .OnGameTime();
}

void ItemSlotBase::HoverOff() {
    if (!_hoverSequence.IsRunning()) return;
    _hoverSequence.Kill();
    // The fade takes over the pulse's handle, so DestroyInternal can stop whichever of the two is
    // running.
    _hoverSequence = tweens::Fade(*View().highlightImage, 0, kHoverFadeOutSeconds).OnGameTime();
}

} // namespace yard
