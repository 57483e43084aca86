/*
 * Loads the saved player at start-up and completes it, or creates a new one.
 */
#include "shell/model/ModelStorage.h"

#include "shell/model/SaveModelService.h"

namespace yard {

void ModelStorage::Describe(TypeBuilder<ModelStorage>& type) {
    type.Constructor<SaveModelService&, const IDefaultModelCreator<Player>&>();
}

void ModelStorage::Initialize() {
    _saveModelService.CreateDefaultDataIfNotExists(_playerCreator);
    _player = _saveModelService.LoadModel<Player>();
    if (_player) {
        _playerCreator.Complete(*_player);
    } else {
        // PlayerCreator::Create calls Complete itself, so only a loaded player needs the call
        // above.
        _player = _playerCreator.Create();
    }
}

} // namespace yard
