/*
 * Keeps the lists of unlocked and new items and the advert views in the player's model, and
 * announces each first unlock.
 */
#include "shell/economy/UnlockItemsController.h"

#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/Messages.h"

namespace yard {

void UnlockItemsController::Describe(TypeBuilder<UnlockItemsController>& type) {
    type.Constructor<MessageBus&>();
}

bool UnlockItemsController::IsUnlocked(std::string_view id) const {
    return std::ranges::count(Model().items, id) > 0;
}

void UnlockItemsController::Unlock(const std::string& id) {
    // Keeps ids unique, which UnlockedItemsCount relies on.
    if (IsUnlocked(id)) return;
    Model().items.push_back(id);
    SetNew(id, true);
    // Published last, so that listeners find the item both unlocked and new.
    _bus.Publish(UnlockedItemData{id});
}

bool UnlockItemsController::IsNew(std::string_view id) const {
    return std::ranges::count(Model().newItems, id) > 0;
}

void UnlockItemsController::SetNew(const std::string& id, bool isNew) {
    if (!isNew) {
        std::erase(Model().newItems, id);
    } else if (!IsNew(id)) {
        Model().newItems.push_back(id);
    }
}

int UnlockItemsController::GetAdsViews(std::string_view id) const {
    // Find leaves the map as it is, and an id without an entry counts as 0 views.
    const int* views = Model().viewedAds.Find(id);
    return views ? *views : 0;
}

} // namespace yard
