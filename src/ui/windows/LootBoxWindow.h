#pragma once

#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "shell/configs/DailyConfig.h"
#include "ui/framework/CanvasUiElement.h"

namespace yard {

class ConfigsStorage;
class ResourcesController;
class UnlockItemsController;

/// Rolls one loot box when it is shown, and closes on the next frame. It is never seen.
///
/// A chance is an upper bound on a roll of 0 to 100: the lowest one that reaches the roll catches it.
class LootBoxWindow final : public CanvasUiElement<EmptyView> {
public:
    using Chances = DailyConfig::LootBoxData;
    using Items = std::vector<const ItemData*>;

    LootBoxWindow(ResourcesController& resources, UnlockItemsController& unlocks, const ConfigsStorage& configs);
    static void Describe(TypeBuilder<LootBoxWindow>& type);

    /// Before it is initialised.
    void SetData(std::vector<Chances::ItemsChanceData> itemsChances,
                 std::vector<Chances::ResourceChanceData> resourcesChances);
    /// Makes the rolls repeatable.
    void SetSeed(int seed) { _random = RandomStream(static_cast<std::uint64_t>(seed)); }

    /// The released, locked items of the box's rarities that are no day's reward.
    Items GetAvailableItems() const;
    /// Null if no rarity that catches the roll is among `items`.
    const ItemData* GetItemFromLootBox(int roll, const Items& items);
    bool TryGetItemFromLootBox(int roll, const ItemData*& item);
    /// Grants the currency that catches the roll, if any does.
    void GetCurrencyFromLootBox(int roll);

private:
    void OnShowInternal() override;
    void PlayShowAnimation(Action done) override { done(); }
    void PlayHideAnimation(Action done) override { done(); }

    void OpenLootBox();
    Task<> CloseOnNextFrame();

    ResourcesController& _resources;
    UnlockItemsController& _unlocks;
    const ConfigsStorage& _configs;
    /// Each list is sorted by chance.
    Chances _data;
    RandomStream _random;
};

} // namespace yard
