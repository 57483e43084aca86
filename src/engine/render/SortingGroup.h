#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace yard {

/// Draws the renderers of its object and below as one, at its own layer and order, and after single renderers that
/// share them. Inside, they sort among themselves. Groups nest, and keep their sprite masks to themselves.
class SortingGroup final : public Component {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    static void Describe(TypeBuilder<SortingGroup>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace yard
