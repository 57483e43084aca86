/*
 * Lists the names by which the engine itself looks things up in the content; the physics settings
 * entry also carries its type, since an asset is found by type as well as path.
 */
#include "engine/assets/ContentNames.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

std::span<const ContentName> EngineContentNames() {
    using namespace EngineNames;
    static const ContentName names[] = {
        {ContentKind::Tag, kMainCameraTag},
        {ContentKind::Document, kLayersSettings},
        {ContentKind::Document, kSortingLayersSettings},
        {ContentKind::Asset, kPhysicsSettings, &TypeOf<PhysicsSettings>},
        {ContentKind::SortingLayer, kDefaultSortingLayer},
    };
    return names;
}

} // namespace yard
