#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace yard {

class SceneObject;
class Sprite;
struct MigrationEvent;

namespace sandbox {

/// A group of spawnable assets; not the catalogue's enumeration of the same name.
class ObjectCategory final : public Asset {
public:
    std::shared_ptr<Sprite> icon;
    std::string description;
    bool hadPriorName = false;
    std::string priorName;

    static void Describe(TypeBuilder<ObjectCategory>& type);
};

} // namespace sandbox

/// A template with what is shown of it. Projectiles are named through one.
class SpawnableAsset final : public Asset {
public:
    std::string description;
    std::string nameToOrderBy;
    bool visibleInCatalog = true;
    std::shared_ptr<sandbox::ObjectCategory> objectCategory;
    /// "template" in JSON.
    Ref<SceneObject> objectTemplate;
    std::shared_ptr<Sprite> viewSprite;
    std::shared_ptr<Sprite> dragSprite;
    bool hasPriorName = false;
    std::string priorName;
    std::vector<MigrationEvent> migrationEvents;

    SpawnableAsset();
    ~SpawnableAsset() override;
    static void Describe(TypeBuilder<SpawnableAsset>& type);

    bool IsLocked() const { return _locked; }

private:
    bool _locked = false;
};

} // namespace yard
