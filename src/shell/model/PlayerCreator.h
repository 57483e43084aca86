#pragma once

#include "shell/model/IDefaultModelCreator.h"
#include "shell/model/Player.h"

namespace yard {

class ConfigsStorage;
class ItemData;

/// Makes the model of a first start from the configuration.
class PlayerCreator final : public IDefaultModelCreator<Player> {
public:
    explicit PlayerCreator(const ConfigsStorage& configsStorage) : _configsStorage(configsStorage) {}
    static void Describe(TypeBuilder<PlayerCreator>& type);

    Player Create() const override;
    void Complete(Player& player) const override;

    /// A full one.
    static model::Consumable CreateConsumable(const ItemData& item);

private:
    void CreateConsumables(model::Consumables& consumables) const;
    void CreateVideoProgress(model::VideoTutorialProgress& progress) const;

    const ConfigsStorage& _configsStorage;
};

} // namespace yard
