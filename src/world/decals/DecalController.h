#pragma once

#include <vector>

#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "world/Messages.h"
#include "world/decals/DecalData.h"

namespace yard {

/// Shows the marks of one kind on a physical object, as small sprites clipped to the object's own.
class DecalController final : public Component, public Messages::IDecal {
public:
    std::shared_ptr<DecalData> decalData;
    /// Marks show only inside a mask, so without this they need somebody else's.
    bool createMask = true;

    static void Describe(TypeBuilder<DecalController>& type);

    void Decal(const DecalAdditionalData& decal) override;
    void Clear();
    int Count() const { return static_cast<int>(_localDecalPositions.size()); }

private:
    void OnStart() override;

    void CreateContainer();
    bool IsNearExistingDecal(Vec2 worldPoint) const;

    Ref<SceneObject> _decalHolder;
    std::vector<Vec2> _localDecalPositions;
    SortingLayer _originalSortingLayer;
    int _originalSortingOrder = 0;
};

} // namespace yard
