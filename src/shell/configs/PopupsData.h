/*
 * Holds scene object templates for popups and registers the list with reflection under the key
 * PopupTemplates, on top of the Asset base.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace yard {

/// A list of popup templates.
class PopupsData final : public Asset {
public:
    std::vector<Ref<SceneObject>> popupTemplates;

    static void Describe(TypeBuilder<PopupsData>& type) {
        type.Base<Asset>();
        type.Field("PopupTemplates", &PopupsData::popupTemplates);
    }
};

} // namespace yard
