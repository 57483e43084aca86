#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "world/loop/ManagerUpdater.h"

namespace yard {

class AudioClip;
class PhysicalBeh;
class SpriteRenderer;
class World;

/// A body of water: lifts, slows, wets and cools what is in it. All water follows the ambient temperature: it is ice
/// below 0 °C, boils and carries nothing from 100, and is gone above 200.
class Water final : public Component, public IManagedBehaviour {
public:
    /// Below 0, the drag lessens for fast things.
    float drag = 0;
    /// Things float when this times their material's buoyancy exceeds gravity.
    float buoyancy = 0;
    float localSurfaceLevel = 0;
    Ref<Collider> trigger;
    LayerMask layers;
    /// A template with an audio source on its root.
    Ref<SceneObject> splash;
    std::vector<Ref<SceneObject>> objectsToBeActiveIfWater;
    Ref<SceneObject> boilingWaterSound;
    Ref<PhysicalBeh> ice;

    static void Describe(TypeBuilder<Water>& type);

    /// All that exist.
    static std::vector<Ref<Water>>& Waters();
    /// The objects that some water has soaked in the step so far, each once.
    static std::vector<Ref<PhysicalBeh>>& Soaked();
    static bool IsFrozen();
    static bool IsEvaporated();
    /// Never in ice or steam.
    static bool IsPointUnderWater(Vec2 worldPoint);
    /// In whatever state; null for none.
    static Water* GetWaterAtPoint(Vec2 worldPoint);

    bool IsPointInsideWater(Vec2 worldPoint) const;
    float GetGlobalSurfaceLevel() const;
    float GetDragFactor(Vec2 velocity) const;
    /// To be called when the ambient temperature has changed.
    void UpdateTemperatureState();

    bool ShouldUpdate() const override { return IsActiveAndEnabled(); }
    void ManagedUpdate() override {}
    void ManagedFixedUpdate() override;
    void ManagedLateUpdate() override {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnWillDraw() override;
    void OnTriggerEnter(Collider& other) override { CreateSplash(other); }
    void OnTriggerExit(Collider& other) override { CreateSplash(other); }

    void Freeze();
    void Thaw();
    bool IsCaughtByIce(const PhysicalBeh& object) const;
    void HoldInIce();
    void ShowWater(bool liquid, bool visible);
    /// False if none of its points is in the water.
    bool Float(PhysicalBeh& object, float surface) const;
    void Soak(PhysicalBeh& object) const;
    void CreateSplash(const Collider& other) const;

    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<std::shared_ptr<AudioClip>> _waterSizzles;
    std::set<Ref<PhysicalBeh>> _frozenInIce;
};

/// Drives all water, and keeps each object's under-water flag.
class WaterManager final : public ManagerUpdater<Water> {
public:
    void FixedTick() override;

private:
    const List& GetList() const override { return Water::Waters(); }

    /// Only soaking marks an object, and an object is under water only while it has marks: once every object of a
    /// world has been set, only those soaked in the last step can hold either, and the rest need not be visited.
    Ref<World> _settledWorld;
    std::vector<Ref<PhysicalBeh>> _soakedBefore;
};

} // namespace yard
