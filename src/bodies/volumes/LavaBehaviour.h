#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace yard {

class PhysicalBeh;

/// A pool of lava: bogs down, heats and ignites the dynamic objects in it.
class LavaBehaviour final : public Component {
public:
    /// Colliders beyond this many are left alone.
    static constexpr int kBufferSize = 1024;

    float lavaTemperature = 975;
    Ref<Collider> trigger;
    /// The layers whose solid colliders count.
    LayerMask contactFilter = LayerMask::All();
    float transferRate = 0.01f;
    float dampening = 0.05f;
    /// The lift, as a share of an object's weight.
    float buoyancy = 0.05f;
    /// The splash, with a particle system on its root.
    Ref<SceneObject> impactTemplate;

    static void Describe(TypeBuilder<LavaBehaviour>& type);

    static bool IsPointInLava(Vec2 worldPoint) { return GetLavaAtPoint(worldPoint) != nullptr; }
    static LavaBehaviour* GetLavaAtPoint(Vec2 worldPoint);
    static bool TryGetLavaAtPoint(Vec2 worldPoint, LavaBehaviour*& lava) { return (lava = GetLavaAtPoint(worldPoint)); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStep() override;

    /// Returns the share of its points that lie in the lava.
    float BogDown(PhysicalBeh& victim) const;
    void Heat(PhysicalBeh& victim, float submergedShare) const;
    void SetInLava(PhysicalBeh& victim, bool inLava);
    void CreateSplash(Vec2 point, float size);

    float _lastImpactSplashTime = 0;
    /// Whether each was found in this step.
    std::map<Ref<PhysicalBeh>, bool> _previousVictims;
};

} // namespace yard
