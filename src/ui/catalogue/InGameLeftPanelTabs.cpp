// The catalogue's tabs and slots, the messages that change them and the tutorial's locks.

#include "catalogue/GameContentNames.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/inject/MessageBus.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "framework/helpers/Errors.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "interaction/custom_objects/SavedObjects.h"
#include "shell/Messages.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/services/LockUiElementsService.h"
#include "ui/catalogue/CategoryTab.h"
#include "ui/catalogue/CustomObjectItemSlot.h"
#include "ui/catalogue/InGameLeftPanel.h"
#include "ui/catalogue/ItemSlots.h"
#include "ui/framework/UiManager.h"

namespace yard {

// Makes one tab for each group of the configuration, in its order. Two groups of one type are
// refused because the type is the key under which slots, locks and taps find their tab. The
// favourites group must exist, as saved objects are filed there both at start and whenever one is
// saved later.
void InGameLeftPanel::CreateTabs() {
    const SceneObject& tabTemplate = Resources::LoadTemplate(GameTemplates::TabItem);
    for (const ItemsGroupData& group : _configs.GetMenuItemsConfig().tabs) {
        if (_tabs.contains(group.itemType)) {
            throw ArgumentError(fmt::format("The catalogue has two groups of {}", EnumName(group.itemType)));
        }
        auto* tab = Ui().CreateUiElement<CategoryTab>(tabTemplate, *View().tabsRoot, [&group](CategoryTab& created) {
            created.SetData(group.itemType, group.defaultIcon, group.activeIcon);
        });
        // Named after their contents, so that a tester can point at them.
        tab->GetSceneObject().SetName(EnumName(group.itemType) + std::string("Tab"));
        tab->onTabClick += {this, &InGameLeftPanel::TabController_OnTabClick};
        _tabs.Add(group.itemType, *tab);
    }
    if (!_tabs.contains(ItemType::Favorite)) throw ArgumentError("The catalogue has no group for custom objects");
    // Measured now, while the panel is expanded; collapsing shrinks the block to 0, and the width
    // could not be read back from it then.
    _tabsBlockWidth = View().tabsBlock->SizeDelta().x;
}

void InGameLeftPanel::CreateItems() {
    _commonSlot = Resources::LoadTemplate(GameTemplates::CommonItemSlot);
    _rareSlot = Resources::LoadTemplate(GameTemplates::RareItemSlot);
    _legendarySlot = Resources::LoadTemplate(GameTemplates::LegendaryItemSlot);
    _vipSlot = Resources::LoadTemplate(GameTemplates::VipItemSlot);
    for (const ItemsGroupData& group : _configs.GetMenuItemsConfig().tabs) {
        for (const auto& item : group.items) {
            // Empty entries and items still in development get no slot.
            if (!item || item->developmentState == DevelopmentState::Develop) continue;
            ItemSlotBase& slot = CreateItemSlot(*item);
            std::string name = item->gameName + "Slot";
            // The scene object's name loses its spaces, so "Big Box" becomes "BigBoxSlot". The tab
            // files the slot under the game name as it is written, spaces included.
            std::erase(name, ' ');
            slot.GetSceneObject().SetName(name);
            AddSlot(slot, group.itemType, item->gameName);
        }
    }
}

// Two separate choices: rarity picks the template, and isConsumable picks the class of slot that
// is put on it. Free items look like common ones, and a rarity without a template throws with the
// item's id instead of showing a wrong frame.
ItemSlotBase& InGameLeftPanel::CreateItemSlot(const ItemData& item) {
    const SceneObject* original = nullptr;
    switch (item.itemRarity) {
        case ItemRarityType::Common:
        case ItemRarityType::Free: original = _commonSlot.Get(); break;
        case ItemRarityType::Rare: original = _rareSlot.Get(); break;
        case ItemRarityType::Legendary: original = _legendarySlot.Get(); break;
        case ItemRarityType::Premium: original = _vipSlot.Get(); break;
        default:
            throw ArgumentOutOfRangeError("itemRarity",
                                          fmt::format("{} has no rarity that it can be shown with", item.id));
    }
    Transform& parent = *View().itemsRoot;
    if (item.isConsumable) {
        return *Ui().CreateUiElement<ConsumableItemSlot>(
            *original, parent, [&item](ConsumableItemSlot& slot) { slot.SetData(item, item.consumableData); });
    }
    return *Ui().CreateUiElement<SimpleObjectItemSlot>(*original, parent,
                                                       [&item](SimpleObjectItemSlot& slot) { slot.SetData(item); });
}

void InGameLeftPanel::CreateCustomObjectSlots() {
    for (const std::string& name : _customObjects.GetNamesOfSaves()) {
        // A tab takes each name once, so a name that has a slot already is passed over.
        if (std::ranges::count(_savedObjects, name) > 0) continue;
        // A record that cannot be read costs the player that one object, not the catalogue.
        const std::optional<MajorSavedObject> record = _customObjects.LoadSavedEngineObjects(name);
        if (!record) {
            Log::Warning("The custom object {} cannot be read; it is left out of the catalogue", name);
            continue;
        }
        // Filed under the name the record was loaded by, which may differ from the name inside it.
        AddCustomObjectSlot(*record, name);
    }
}

// Enters the slot in three places under one name: the list of slots, the favourites tab and the
// saved names. OnCustomObjectRemoved has to undo all three. The hint is not touched here, so a
// caller follows up with ActivateTab.
void InGameLeftPanel::AddCustomObjectSlot(const MajorSavedObject& record, const std::string& fileName) {
    auto* slot = Ui().CreateUiElement<CustomObjectItemSlot>(
        *_commonSlot, *View().itemsRoot,
        [&record, &fileName](CustomObjectItemSlot& created) { created.SetData(record, fileName); });
    AddSlot(*slot, ItemType::Favorite, fileName);
    _savedObjects.push_back(fileName);
}

// The two entries belong together: _items is what flipping, hovering and FindSlot go through, and
// the tab decides when the slot is visible.
void InGameLeftPanel::AddSlot(ItemSlotBase& slot, ItemType tab, const std::string& name) {
    _items.emplace_back(slot);
    _tabs.at(tab)->AddToTab(name, slot);
}

// Goes through all tabs and not just the one last opened, so calling it again for the same type is
// also the way to refresh the hint after a change to the saved objects.
void InGameLeftPanel::ActivateTab(ItemType type) {
    for (const auto& [tabType, tab] : _tabs) {
        if (!tab) continue;
        if (tabType == type) {
            tab->Activate();
        } else {
            tab->Deactivate();
        }
    }
    // An empty list of custom objects says how to fill it rather than looking broken.
    if (SceneObject* hint = View().emptyFavoritesHint.Get()) {
        hint->SetActive(type == ItemType::Favorite && _savedObjects.empty());
    }
}

void InGameLeftPanel::OnCustomObjectSaved(const CustomObjectData& message) {
    const MajorSavedObject& record = message.majorSavedObject;
    CategoryTab& favorites = *_tabs.at(ItemType::Favorite);
    // Filing the same name twice is not allowed, so a repeated message leads to a warning and the
    // slot that is there stays.
    if (favorites.HasItem(record.name)) {
        Log::Warning("The catalogue shows the custom object {} already", record.name);
    } else {
        AddCustomObjectSlot(record, record.name);
    }
    // Done in both cases: the player is taken to the favourites, and the hint goes away once the
    // first object is there.
    ActivateTab(ItemType::Favorite);
}

void InGameLeftPanel::OnCustomObjectRemoved(const RemoveCustomObjectData& message) {
    CategoryTab& favorites = *_tabs.at(ItemType::Favorite);
    if (!favorites.HasItem(message.name)) return; // the second tap of a double tap
    // The slot is fetched before its name is taken off the tab, since GetItem throws for a name
    // that is not filed. The cast throws as well if something other than an item slot was filed
    // there.
    auto& slot = dynamic_cast<ItemSlotBase&>(favorites.GetItem(message.name));
    // Compared by address, and before the slot is closed, so that exactly this slot leaves the
    // list. By the time CloseUiElement runs, the tab and both lists have let go of it.
    std::erase_if(_items, [&slot](const Ref<ItemSlotBase>& item) { return item.Get() == &slot; });
    std::erase(_savedObjects, message.name);
    favorites.RemoveFromTab(message.name);
    Ui().CloseUiElement(slot);
    // Comes last, so that the hint reappears when the removed object was the only one.
    ActivateTab(ItemType::Favorite);
}

// Finds the one slot of the item and turns its highlight on or off. Unlike FindSlot it treats a
// missing slot as an error.
void InGameLeftPanel::OnHoverItemSlot(const HoverItemSlotData& message) {
    ItemSlotBase* found = nullptr;
    for (const Ref<ItemSlotBase>& slot : _items) {
        // The search goes on after a match, as a second slot with the same id could not be noticed
        // otherwise.
        if (!slot || slot->ItemId() != message.itemId) continue;
        if (found) throw ArgumentError(fmt::format("Two slots show the item {}", message.itemId));
        found = slot.Get();
    }
    if (!found) throw KeyNotFoundError(fmt::format("No slot shows the item {}", message.itemId));
    if (message.isHover) {
        found->HoverOn();
    } else {
        found->HoverOff();
    }
}

// Returns the first match and looks into every tab, whether it is open or not.
ItemSlotBase* InGameLeftPanel::FindSlot(std::string_view itemId) const {
    for (const Ref<ItemSlotBase>& slot : _items) {
        if (slot && slot->ItemId() == itemId) return slot.Get();
    }
    return nullptr;
}

CategoryTab* InGameLeftPanel::FindTab(ItemType type) const {
    const Ref<CategoryTab>* tab = _tabs.Find(type);
    // Null both for a type without a tab and for a tab that no longer exists.
    return tab ? tab->Get() : nullptr;
}

bool InGameLeftPanel::Lock(const std::vector<ItemType>& types) {
    return LockTabs([&types](ItemType type) { return std::ranges::count(types, type) > 0; }, false);
}

bool InGameLeftPanel::LockAll() {
    return LockTabs([](ItemType) { return true; }, true);
}

bool InGameLeftPanel::Unlock(const std::vector<ItemType>& types) {
    return UnlockTabs([&types](ItemType type) { return std::ranges::count(types, type) > 0; });
}

bool InGameLeftPanel::UnlockAll() {
    return UnlockTabs([](ItemType) { return true; });
}

// Locks the chosen tabs that qualify and returns whether every call to the service succeeded.
// After Lock and Unlock of the Character tab its entry remains with an empty overlay: another Lock
// skips it, while LockAll locks it again.
bool InGameLeftPanel::LockTabs(FunctionRef<bool(ItemType)> isChosen, bool relock) {
    // A tab keeps its entry after an unlock: Lock passes over it for good, LockAll takes it up again.
    bool result = true;
    for (const auto& [type, tab] : _tabs) {
        if (!isChosen(type) || !tab) continue;
        const Ref<SceneObject>* entry = _lockObjects.Find(type);
        // With relock, a tab is skipped if it has no entry or if its overlay is still there.
        // Without relock, having an entry at all is enough to skip it.
        if (relock ? !entry || *entry : entry != nullptr) continue;
        Ref<SceneObject> overlay;
        // After a failure the service is not called for the remaining tabs. They still get an
        // entry with an empty overlay, which LockAll can take up later.
        if (result) {
            result = _lockService.LockUiElement(&tab->GetSceneObject(), tab->View().image.Get(),
                                                tab->View().tabButton.Get(), overlay);
        }
        if (entry) {
            _lockObjects.at(type) = overlay;
        } else {
            _lockObjects.Add(type, overlay);
        }
    }
    return result;
}

// Goes by the lock entries and not by the tabs, so a chosen tab that was never locked is no
// failure. The first failure ends the loop and is returned.
bool InGameLeftPanel::UnlockTabs(FunctionRef<bool(ItemType)> isChosen) {
    bool result = true;
    std::vector<ItemType> unlocked;
    for (const auto& [type, overlay] : _lockObjects) {
        if (!result) break;
        // An overlay that is gone has been taken off already, and the other tabs still need unlocking.
        if (!isChosen(type) || !overlay) continue;
        const Ref<CategoryTab>* tab = _tabs.Find(type);
        // A tab that is gone has no widgets to unlock, so it is passed over without counting as a
        // failure.
        if (!tab || !*tab) continue;
        result =
            _lockService.UnlockUiElement((*tab)->View().image.Get(), (*tab)->View().tabButton.Get(), overlay.Get());
        if (result) unlocked.push_back(type);
    }
    // Written once the loop over the same map is done, and also for the tabs that were unlocked
    // before a failure. The entries are emptied and not removed, because LockTabs tells by them
    // which tabs have been locked before.
    for (const ItemType type : unlocked) _lockObjects.at(type) = nullptr;
    return result;
}

} // namespace yard
