#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace yard {

/// What the simulation starts with: the resource "Settings/Physics".
class PhysicsSettings final : public Asset {
public:
    /// Each of `layers` passes through each of `passThrough`, and the other way round.
    struct LayerRule {
        LayerMask layers;
        LayerMask passThrough;

        static void Describe(TypeBuilder<LayerRule>& type);
    };

    Vec2 gravity{0, -9.81f};
    int velocityIterations = 16;
    int positionIterations = 16;
    /// Layers collide unless a rule here says otherwise.
    std::vector<LayerRule> layerRules;

    static void Describe(TypeBuilder<PhysicsSettings>& type);
};

} // namespace yard
