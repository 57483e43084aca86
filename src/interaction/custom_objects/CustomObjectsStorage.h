#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class IPreviews;
class MessageBus;
class SaveCustomObjectsService;
class Sprite;
class Texture;

/// The previews of the custom objects. It follows saves and deletions, but not changes to the files.
class CustomObjectsStorage final : public IDisposable {
public:
    CustomObjectsStorage(SaveCustomObjectsService& saves, IPreviews& previews, MessageBus& bus);
    static void Describe(TypeBuilder<CustomObjectsStorage>& type);

    void Initialize();
    void Dispose() override;

    /// Throws KeyNotFoundError for an unknown name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

private:
    void Store(const std::string& name, const std::shared_ptr<Texture>& preview);

    SaveCustomObjectsService& _saves;
    IPreviews& _previews;
    std::map<std::string, std::shared_ptr<Sprite>> _sprites;
    Subscription _added, _removed;
};

} // namespace yard
