#pragma once

#include <memory>
#include <set>

#include "devices/explosives/ExplosionEnabler.h"
#include "devices/weapons/Shot.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class PhysicalBeh;
class PhysicalProperties;
struct QueryFilter;
struct RayHit;

/// The ballistics of bullets: traces each in short steps, tells what it enters and leaves, and pushes it.
///
/// A bullet crosses any amount of matter at once. Only free flight in tracer mode takes time, one stretch a frame, as
/// a routine of the connected component, which therefore has to own the emitter.
class FiringEmitter {
public:
    struct CallbackParams {
        Ref<Collider> hitObject;
        Vec2 surfaceNormal;
        Vec2 direction;
        Vec2 position;
    };
    using Callback = Delegate<void(const CallbackParams&)>;

    /// Runs the flights. Its own object is never hit.
    Ref<Component> connectedBehaviour;
    std::shared_ptr<Cartridge> cartridge;

    /// The most steps through matter of one bullet.
    unsigned maxBallisticsIterations = 128;
    float maxTotalDistance = 100;
    /// How far a step looks ahead, and the longest stretch of free flight.
    float maxRange = 1000;
    LayerMask layersToHit;
    LayerMask waterLayer;
    float bulletDropMultiplier = 0.25f;
    float ricochetChanceMultiplier = 1;

    /// Tracer mode. Without it a bullet ends as soon as nothing lies ahead.
    bool doTraversal = false;
    bool renderTracersIfTraversal = true;
    float tracerWidth = 0.02f;

    bool explosiveRound = false;
    ExplosionEnabler::ExplosionParameters explosiveRoundParams;

    Callback bulletEntryCallback;
    Callback bulletExitCallback;
    Callback bulletRicochetCallback;

    FiringEmitter(Component& connected, std::shared_ptr<Cartridge> ammunition);

    /// Launches one bullet.
    void Emit(Vec2 origin, Vec2 direction);
    /// Ends all flights and gives their tracers back.
    void Dispose();

    float GetDamageForDistance(float totalDistance) const;
    /// From 2 close up down to 0.5.
    static float DamageMultiplierByDistance(float distance);
    static float SpeedMultiplierByDistance(float distance);
    Vec2 RandomisedAngle() const;

private:
    struct Bullet {
        Vec2 origin;
        Vec2 direction;
        float speed = 0;
        unsigned iteration = 0;
        int sameColliderIteration = 0;
        float totalDistance = 0;
        Ref<Collider> previousCollider;
        Ref<SceneObject> tracer;
        bool shouldDoSplash = true;
        bool canExplode = true;
    };
    enum class Outcome { GoesOn, Flies, Ends };

    static constexpr float kThicknessStepSize = 0.08f;
    static constexpr float kMaterialHardnessMultiplier = 0.35f;
    static constexpr float kImpactForceMultiplier = 18;
    static constexpr bool kUseRicochet = false;

    Routine Trace(Bullet bullet);
    Outcome Step(Bullet& bullet);
    static void SlowDownInLiquid(Bullet& bullet);
    void CrossMatter(Bullet& bullet, Collider& collider, PhysicalBeh& object);
    void Leave(const Bullet& bullet, float chanceToTear);
    void Strike(Bullet& bullet, const RayHit& hit, PhysicalBeh& object);
    bool Ricochet(Bullet& bullet, const RayHit& hit, const PhysicalProperties& material);
    void Fly(Bullet& bullet, float speedFactor);
    void TestWater(Bullet& bullet, float damage);
    void ExplodeRound(Bullet& bullet, Vec2 point);

    /// Null unless the collider is of a registered object other than the gun.
    PhysicalBeh* TargetOf(const Collider* collider) const;
    static float HardnessOf(const PhysicalProperties& material);
    static QueryFilter FilterFor(LayerMask layers);
    Shot MakeShot(Vec2 normal, Vec2 point, float damage) const { return {normal, point, damage, true, cartridge}; }

    Ref<SceneObject> RequestTracer(Vec2 origin);
    void ReturnTracer(Ref<SceneObject> tracer);

    std::set<Ref<SceneObject>> _tracers;
};

} // namespace yard
