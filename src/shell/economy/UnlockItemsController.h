#pragma once

#include "shell/model/BaseModelController.h"

namespace yard {

class MessageBus;

/// Which items the player has unlocked, which of them are still marked new, and the adverts watched towards others.
class UnlockItemsController final : public BaseModelController<model::UnlockedItems> {
public:
    explicit UnlockItemsController(MessageBus& bus) : _bus(bus) {}
    static void Describe(TypeBuilder<UnlockItemsController>& type);

    int UnlockedItemsCount() const { return static_cast<int>(Model().items.size()); }
    bool IsUnlocked(std::string_view id) const;
    /// Marks it new and publishes UnlockedItemData, unless it was unlocked before.
    void Unlock(const std::string& id);

    bool IsNew(std::string_view id) const;
    void SetNew(const std::string& id, bool isNew);

    int GetAdsViews(std::string_view id) const;
    void IncrementAdsViews(const std::string& id) { ChangeAdsViews(id, 1); }
    void ChangeAdsViews(const std::string& id, int amount) { Model().viewedAds[id] += amount; }

private:
    MessageBus& _bus;
};

} // namespace yard
