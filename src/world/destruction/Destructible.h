#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Binding.h"
#include "sound/SoundName.h"
#include "world/Messages.h"

namespace yard {

class PhysicalBeh;
class Rigidbody;
class SoundManagerWrapper;

/// Marks a piece of something that broke.
class Debris final : public Component {};

/// Swaps its object for a template of pieces when it is hit hard enough, shot, blown up, overheated or sent "Break".
/// An explosive on the same object goes off first.
class Destructible final : public Component,
                           public Messages::IOnFragmentHit,
                           public Messages::IShot,
                           public Messages::IBreak {
public:
    /// The probability that a break, once triggered, happens.
    float overallChance = 1;
    float shotBreakChance = 1;
    float minimumImpactForce = 5;
    float minimumShotDamage = 15;
    /// What it has left to resist shots and fragments with.
    float breakHits = 10;
    float minimumExplosionFragmentDamage = 2;
    float temperatureLimit = kInfinity;
    bool reactToCollision = true;
    bool reactToBullets = true;
    bool reactToExplosions = true;

    Ref<SceneObject> debrisTemplate;
    Ref<SceneObject> destroyEffect;
    std::vector<Ref<SceneObject>> destroyTemplates;
    SoundName soundName = SoundName::None;
    /// The body whose motion the pieces inherit. Without one they inherit nothing, not even fire.
    Ref<Rigidbody> velocityAncestor;
    /// The share of its lost speed that whatever broke it gets back.
    float restoreIncomingVelocityWhenDestroyedRatio = 0.5f;
    /// Otherwise the object stays, and takes its pieces along when it goes.
    bool destroyWhenBroken = true;
    bool transferUndoRegistry = true;
    Bindings onBreak;

    static void Describe(TypeBuilder<Destructible>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    bool Broken() const { return _broken; }
    void OnFragmentHit(float fragmentForce) override;
    void OnShot(const Shot& shot) override;
    void Break(Vec2 velocity) override;

    /// Lets the debris stand for the item in the undo history.
    static void ReplaceUndoEntryWith(Transform& broken, SceneObject& debris);
    /// Hands motion, fire, heat and charge on to the pieces.
    static void ApplyAncestorProperties(Rigidbody* ancestor, PhysicalBeh* broken, Vec2 velocity, SceneObject& debris);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override { EvaluateContact(collision); }
    void OnCollisionStay(const Collision& collision) override { EvaluateContact(collision); }

    void EvaluateContact(const Collision& collision);
    void OnDebrisCreated(SceneObject& debris, Vec2 velocity);

    Routine BreakAfterShot(Vec2 velocity);

    SoundManagerWrapper* _sounds = nullptr;
    Ref<PhysicalBeh> _phys;
    /// Pieces that go when the object does, when it outlives its break.
    Ref<SceneObject> _tiedDebris;
    bool _broken = false;
};

} // namespace yard
