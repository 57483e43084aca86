/*
 * Keeps one sprite per custom object name in memory. Initialize fills the map from the previews on
 * disk, and two bus subscriptions made in the constructor keep it in step afterwards: a save
 * stores the texture that came with the message, a removal erases the name. Dispose ends both
 * subscriptions, whose handlers use this object.
 */
#include "interaction/custom_objects/CustomObjectsStorage.h"

#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/helpers/Errors.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "world/ports/IPreviews.h"

namespace yard {

CustomObjectsStorage::CustomObjectsStorage(SaveCustomObjectsService& saves, IPreviews& previews, MessageBus& bus)
    : _saves(saves), _previews(previews) {
    _added = bus.Subscribe<CustomObjectData>(
        [this](const CustomObjectData& data) { Store(data.majorSavedObject.name, data.texture); });
    _removed = bus.Subscribe<RemoveCustomObjectData>(
        [this](const RemoveCustomObjectData& data) { _sprites.erase(data.name); });
}

void CustomObjectsStorage::Describe(TypeBuilder<CustomObjectsStorage>& type) {
    type.Constructor<SaveCustomObjectsService&, IPreviews&, MessageBus&>();
}

void CustomObjectsStorage::Initialize() {
    for (const std::string& name : _saves.GetNamesOfSaves()) {
        Store(name, _previews.LoadScreenshot(name, SaveCustomObjectsService::kFolderName));
    }
}

void CustomObjectsStorage::Dispose() {
    _added.Dispose();
    _removed.Dispose();
}

std::shared_ptr<Sprite> CustomObjectsStorage::GetSprite(const std::string& name) const {
    const auto found = _sprites.find(name);
    if (found == _sprites.end()) throw KeyNotFoundError("No preview of custom object " + name);
    return found->second;
}

void CustomObjectsStorage::Store(const std::string& name, const std::shared_ptr<Texture>& preview) {
    // Without a texture the name gets no entry, or keeps the one it had; GetSprite throws if there
    // is none.
    if (!preview) return;
    const Rect whole{0, 0, static_cast<float>(preview->Width()), static_cast<float>(preview->Height())};
    // A repeated name replaces its sprite, while holders of the earlier one keep that alive
    // through their shared pointer.
    _sprites[name] = std::make_shared<Sprite>(preview, whole, Vec2(0, 0));
}

} // namespace yard
