#pragma once

#include "engine/core/Ref.h"
#include "shell/model/IDefaultModelCreator.h"
#include "shell/model/Player.h"

namespace yard {

class SaveModelService;

/// Holds the player model from start-up to the end of the run.
class ModelStorage {
public:
    ModelStorage(SaveModelService& saveModelService, const IDefaultModelCreator<Player>& playerCreator)
        : _saveModelService(saveModelService), _playerCreator(playerCreator) {}
    static void Describe(TypeBuilder<ModelStorage>& type);

    /// Loads the model; where there is none or it cannot be used, the player starts afresh.
    void Initialize();

    bool IsLoaded() const { return _player.has_value(); }
    /// Throws before Initialize.
    Player& GetPlayer() { return _player.value(); }

private:
    SaveModelService& _saveModelService;
    const IDefaultModelCreator<Player>& _playerCreator;
    std::optional<Player> _player;
};

} // namespace yard
