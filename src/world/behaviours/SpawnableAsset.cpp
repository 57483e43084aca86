/*
 * Registers the fields of two asset types, a spawnable template and the group it belongs to, under
 * the names by which the type description knows them.
 */
#include "world/behaviours/SpawnableAsset.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "interaction/legacy_ui/GameVersion.h"

namespace yard {

namespace sandbox {

void ObjectCategory::Describe(TypeBuilder<ObjectCategory>& type) {
    type.Base<Asset>();
    type.Field("icon", &ObjectCategory::icon);
    type.Field("description", &ObjectCategory::description);
    type.Field("hadPriorName", &ObjectCategory::hadPriorName);
    type.Field("priorName", &ObjectCategory::priorName);
}

} // namespace sandbox

// Defined here because the header only forward-declares MigrationEvent, and a vector of it can be
// created and destroyed only where that type is complete.
SpawnableAsset::SpawnableAsset() = default;
SpawnableAsset::~SpawnableAsset() = default;

void SpawnableAsset::Describe(TypeBuilder<SpawnableAsset>& type) {
    type.Base<Asset>();
    type.Field("description", &SpawnableAsset::description);
    type.Field("nameToOrderBy", &SpawnableAsset::nameToOrderBy);
    type.Field("visibleInCatalog", &SpawnableAsset::visibleInCatalog);
    type.Field("objectCategory", &SpawnableAsset::objectCategory);
    // The member cannot share this name, as it is a keyword in C++.
    type.Field("template", &SpawnableAsset::objectTemplate);
    type.Field("viewSprite", &SpawnableAsset::viewSprite);
    type.Field("dragSprite", &SpawnableAsset::dragSprite);
    type.Field("hasPriorName", &SpawnableAsset::hasPriorName);
    type.Field("priorName", &SpawnableAsset::priorName);
    type.Field("migrationEvents", &SpawnableAsset::migrationEvents);
    type.Field("locked", &SpawnableAsset::_locked);
    type.Property("IsLocked", &SpawnableAsset::IsLocked);
}

} // namespace yard
