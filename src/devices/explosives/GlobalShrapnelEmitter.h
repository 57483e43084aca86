#pragma once

#include <optional>

#include "devices/weapons/FiringEmitter.h"

namespace yard {

/// Fires the shrapnel of all explosions, as bullets without tracers. There is one in the scene.
class GlobalShrapnelEmitter final : public Component {
public:
    static inline Ref<GlobalShrapnelEmitter> instance;

    std::shared_ptr<Cartridge> cartridge;
    LayerMask layersToHit;
    LayerMask waterLayer;
    std::optional<FiringEmitter> firingEmitter;

    static void Describe(TypeBuilder<GlobalShrapnelEmitter>& type);

    /// In random directions, once the bomb itself is out of the way.
    void EmitShrapnel(Vec2 position, int amount);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine Scatter(Vec2 position, int amount);
};

} // namespace yard
