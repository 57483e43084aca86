/*
 * Takes each cause of damage through its own threshold and ends in Break, which breaks the object
 * at most once. Shots and fragments wear down the same breakHits, while contact and heat go to
 * Break directly. Break makes the debris and hands it to OnDebrisCreated, which marks it, scales
 * it and passes on motion, fire, heat and charge. After that the object is either destroyed, with
 * its undo entry moved to the pieces, or kept with the pieces tied to it.
 */
#include "world/destruction/Destructible.h"

#include <algorithm>
#include <limits>

#include "devices/explosives/Explosive.h"
#include "devices/weapons/Shot.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/undo/UndoActions.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "sound/SoundManagerWrapper.h"
#include "world/ItemRoot.h"
#include "world/World.h"
#include "world/behaviours/Markers.h"
#include "world/physical/PhysicalBeh.h"
#include "world/pools/PoolGenerator.h"
#include "world/utils/UtilsObjects.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {

namespace {

/// Fragment forces are small numbers; this makes them comparable with shot damage.
constexpr float kFragmentForceMultiplier = 25;
// In seconds. Another shot within the gap starts a second routine; once one of them has broken the
// object, the other does nothing, because Break checks _broken.
constexpr float kShotBreakDelay = 0.05f;
/// Divides the push of a shot that breaks the object.
constexpr float kShotPushDivisor = 20;
/// The share of the ancestor's spin that each piece keeps.
constexpr float kInheritedSpin = 0.2f;
/// Pieces share the charge in groups of this many.
constexpr int kPiecesPerChargeShare = 4;

// Equality passes: a chance of 0.3 still succeeds on a drawn value of exactly 0.3.
bool Draw(float chance) {
    return chance >= Random::Value();
}

} // namespace

// Construct is registered for injection and is what fills _sounds. While that pointer is null,
// Break works but plays nothing.
void Destructible::Describe(TypeBuilder<Destructible>& type) {
    type.Field("overallChance", &Destructible::overallChance);
    type.Field("shotBreakChance", &Destructible::shotBreakChance);
    type.Field("minimumImpactForce", &Destructible::minimumImpactForce);
    type.Field("minimumShotDamage", &Destructible::minimumShotDamage);
    type.Field("breakHits", &Destructible::breakHits);
    type.Field("minimumExplosionFragmentDamage", &Destructible::minimumExplosionFragmentDamage);
    type.Field("temperatureLimit", &Destructible::temperatureLimit);
    type.Field("reactToCollision", &Destructible::reactToCollision);
    type.Field("reactToBullets", &Destructible::reactToBullets);
    type.Field("reactToExplosions", &Destructible::reactToExplosions);
    type.Field("debrisTemplate", &Destructible::debrisTemplate);
    type.Field("destroyEffect", &Destructible::destroyEffect);
    type.Field("destroyTemplates", &Destructible::destroyTemplates);
    type.Field("soundName", &Destructible::soundName);
    type.Field("velocityAncestor", &Destructible::velocityAncestor);
    type.Field("restoreIncomingVelocityWhenDestroyedRatio", &Destructible::restoreIncomingVelocityWhenDestroyedRatio);
    type.Field("destroyWhenBroken", &Destructible::destroyWhenBroken);
    type.Field("transferUndoRegistry", &Destructible::transferUndoRegistry);
    type.Field("onBreak", &Destructible::onBreak);
    type.Property("Broken", &Destructible::Broken);
    type.Method(Messages::kShot, &Destructible::OnShot);
    type.Method(Messages::kBreak, &Destructible::Break);
    type.Method(Messages::kOnFragmentHit, &Destructible::OnFragmentHit);
    type.Inject(&Destructible::Construct);
}

void Destructible::OnCreate() {
    _phys = GetComponent<PhysicalBeh>();
}

// Runs each frame, so while the object stays too hot an overallChance below 1 is drawn again every
// frame until it succeeds. Reaching temperatureLimit exactly is enough.
void Destructible::OnFrame() {
    const PhysicalBeh* phys = _phys;
    if (!phys || !phys->simulateTemperature || phys->temperature < temperatureLimit) return;
    // An explosive that can stand this heat goes first, by its own limit.
    if (const Explosive* explosive = GetComponent<Explosive>();
        explosive && explosive->temperatureLimit >= phys->temperature) {
        return;
    }
    // With a limit of 200 here and 300 on the explosive, a temperature of 250 has returned above,
    // and 301 arrives here.
    Break({});
}

void Destructible::OnDestroy() {
    // Set only when the object was kept after its break; with destroyWhenBroken the reference
    // stays empty and the pieces live on.
    if (SceneObject* pieces = _tiedDebris) Destroy(pieces);
    SelectionTool* selection = SelectionTool::main;
    if (selection && selection->IsSelected(_phys)) selection->ClearSelection();
}

// Serves both the start of a contact and its continuation, so a load that builds up while touching
// can break the object too.
void Destructible::EvaluateContact(const Collision& collision) {
    if (!reactToCollision) return;
    if (Utils::GetMinImpulse(collision.Points()) < minimumImpactForce) return;
    // A positive impactForceThreshold only marks the explosive as one that impacts set off. The
    // force has already been compared with minimumImpactForce.
    if (Explosive* explosive = GetComponent<Explosive>(); explosive && explosive->impactForceThreshold > 0) {
        explosive->ForceImmediateExplosion();
        return;
    }
    Rigidbody* otherBody = collision.otherBody;
    if (otherBody && otherBody->IsDynamic()) {
        if (const PhysicalBeh* other = World::FindPhysical(&otherBody->GetTransform())) {
            // Whatever broke this keeps part of the speed that it lost on it.
            const Vec2 now = otherBody->Velocity();
            const float restored = std::clamp(restoreIncomingVelocityWhenDestroyedRatio, 0.0f, 1.0f);
            // If the other body came in at 10 and was slowed to 4, a ratio of 0.5 gives 4 + 6 *
            // 0.5 = 7. The clamp keeps the result between the two velocities.
            otherBody->SetVelocity(now + (other->GetPreviousVel() - now) * restored);
        }
    }
    const Rigidbody* ownBody = collision.ownBody;
    // An object without a body counts as standing still.
    const Vec2 ownVelocity = ownBody ? ownBody->Velocity() : Vec2();
    Break(ownVelocity - collision.relativeVelocity);
}

// A force of 0.1 becomes a damage of 2.5, so with the defaults four such hits use up the 10
// breakHits. A force of 0.05 gives 1.25, falls under the minimum of 2 and leaves no wear at all.
void Destructible::OnFragmentHit(float fragmentForce) {
    const float damage = fragmentForce * kFragmentForceMultiplier;
    if (!reactToExplosions || damage < minimumExplosionFragmentDamage) return;
    if (Explosive* explosive = GetComponent<Explosive>(); explosive && explosive->explodesOnFragmentHit) {
        explosive->ForceImmediateExplosion();
        return;
    }
    breakHits -= damage;
    if (breakHits <= 0) Break({});
}

void Destructible::OnShot(const Shot& shot) {
    if (!reactToBullets || shot.damage < minimumShotDamage) return;
    // A failed draw ignores the shot altogether: breakHits keeps its value and an explosive is not
    // set off.
    if (!Draw(shotBreakChance)) return;
    if (Explosive* explosive = GetComponent<Explosive>();
        explosive && explosive->shotExplodeChance > std::numeric_limits<float>::denorm_min()) {
        explosive->ForceImmediateExplosion();
        return;
    }
    breakHits -= shot.damage;
    // The push points against the normal and depends on minimumShotDamage, not on the shot: the
    // default 15 / 20 gives 0.75 for every bullet.
    if (breakHits <= 0) StartRoutine(BreakAfterShot(shot.normal * -minimumShotDamage / kShotPushDivisor));
}

// The velocity is taken by value because the coroutine outlives the call; a reference to the
// temporary made in OnShot would dangle after the wait.
Routine Destructible::BreakAfterShot(Vec2 velocity) {
    co_await Wait::Seconds(kShotBreakDelay);
    Break(velocity);
}

void Destructible::Break(Vec2 velocity) {
    if (_broken) return;
    // A failed draw leaves it whole, and open to the next hit.
    if (!Draw(overallChance)) return;
    if (_sounds && soundName != SoundName::None) _sounds->Play(soundName);
    // Set before the debris and the bindings, so that a Break called from either returns at once.
    _broken = true;

    const Transform& own = GetTransform();
    const Vec2 position(own.Position());
    SceneObject* debris = nullptr;
    // Only OnDebrisCreated acts on destroyWhenBroken, so without a template the object stays, and
    // just the effects and bindings follow.
    if (debrisTemplate) {
        const World* world = World::main;
        Transform* container = world && world->debris ? &world->debris->GetTransform() : nullptr;
        debris = &Instantiate(*debrisTemplate, own.Position(), own.Angle(), container);
        // This may already call Destroy on the owner, yet the lines below still use this
        // component. Break relies on Destroy not freeing it before the method returns.
        OnDebrisCreated(*debris, velocity);
    }

    for (const Ref<SceneObject>& effectTemplate : destroyTemplates) {
        if (!effectTemplate) continue;
        // A pooled effect is given no parent, while an instantiated one becomes a child of the
        // debris, if there is any.
        SceneObject& effect =
            effectTemplate->HasTag(ObjectPoolBehaviour::kPoolableTag)
                ? PoolGenerator::Spawn(*effectTemplate, position)
                : Instantiate(*effectTemplate, position, 0, debris ? &debris->GetTransform() : nullptr);
        if (ParticleSystem* particles = effect.GetComponent<ParticleSystem>()) particles->Play();
    }
    CallBindings(onBreak, *this);
}

void Destructible::OnDebrisCreated(SceneObject& debris, Vec2 velocity) {
    Utils::GetOrAddComponent<Debris>(debris);
    // Walks its own list of the direct children, so adding components cannot disturb the loop.
    // Deeper pieces are not marked themselves, but have a marked parent above them.
    for (Transform* child : std::vector<Transform*>(debris.GetTransform().Children())) {
        Utils::GetOrAddComponent<Debris>(child->Owner());
    }
    // A mirrored object leaves mirrored pieces.
    debris.GetTransform().SetLocalScale(GetTransform().LocalScale());
    ApplyAncestorProperties(velocityAncestor, _phys, velocity, debris);
    if (destroyWhenBroken) {
        Destroy(Owner());
        if (transferUndoRegistry) ReplaceUndoEntryWith(GetTransform(), debris);
    } else {
        _tiedDebris = debris;
    }
}

void Destructible::ApplyAncestorProperties(Rigidbody* ancestor, PhysicalBeh* broken, Vec2 velocity,
                                           SceneObject& debris) {
    if (!ancestor) return;
    // Measured without spin: an ancestor that turns on the spot has speed 0, and its pieces then
    // start with no velocity.
    const float ancestorSpeed = glm::length(ancestor->Velocity());
    for (Rigidbody* body : debris.GetComponentsInChildren<Rigidbody>()) {
        // No piece flies off faster than the whole moved.
        Vec2 inherited = velocity + ancestor->VelocityAt(body->Position());
        if (const float speed = glm::length(inherited); speed > ancestorSpeed) {
            // Keeps the direction and cuts the length: (6, 8) has length 10, and under an ancestor
            // speed of 5 it becomes (3, 4).
            inherited = speed > 0 ? inherited * (ancestorSpeed / speed) : Vec2();
        }
        body->SetVelocity(inherited);
        body->SetAngularVelocity(kInheritedSpin * ancestor->AngularVelocity());
        Utils::GetOrAddComponent<AudioSourceSlowdownBeh>(body->Owner());
    }
    if (!broken) return;
    const std::vector<PhysicalBeh*> pieces = debris.GetComponentsInChildren<PhysicalBeh>();
    const int count = static_cast<int>(pieces.size());
    for (PhysicalBeh* piece : pieces) {
        piece->burnProgress = broken->burnProgress;
        if (broken->onFire) piece->Ignite(true);
        // Integer division: 10 pieces make 2 shares, so each piece gets half the charge. With
        // fewer than 4 the result is 0, raised to 1, and each gets the full charge.
        piece->SetCharge(broken->Charge() / static_cast<float>(std::max(1, count / kPiecesPerChargeShare)));
        // Split among all pieces, unlike burnProgress, which each takes whole. It is assigned
        // after Ignite, so this value is the one that stands.
        piece->burnIntensity = broken->burnIntensity / static_cast<float>(count);
        if (piece->simulateTemperature && broken->simulateTemperature) piece->temperature = broken->temperature;
    }
}

void Destructible::ReplaceUndoEntryWith(Transform& broken, SceneObject& debris) {
    // The item as a whole, not the container that holds it.
    SceneObject& root = ItemRoot(broken).Owner();
    IUndoableAction* entry = UndoControllerBehaviour::FindRelevantAction(root);
    if (!entry) return;
    const std::vector<Transform*> pieces = debris.GetTransform().Children();
    if (auto* creation = dynamic_cast<ObjectCreationAction*>(entry)) {
        // The entry now covers only the debris and its direct children; the broken item is dropped
        // from it.
        creation->relevantObjects.clear();
        creation->relevantObjects.insert(debris);
        for (Transform* piece : pieces) creation->relevantObjects.insert(piece->Owner());
    } else if (auto* paste = dynamic_cast<PasteLoadAction*>(entry)) {
        auto& objects = paste->relevantObjects;
        // A paste can cover many objects, so only this item's place in the list is replaced and
        // the rest is left alone.
        const auto found = std::ranges::find(objects, Ref<Object>(root));
        if (found == objects.end()) {
            Log::Warning("Could not find Destroyable entry in pasted object collection");
            return;
        }
        const auto index = found - objects.begin();
        *found = debris;
        // Inserting can invalidate iterators, so the position is kept as an index and begin() is
        // asked for anew each time. Pieces p and q turn [a, item, b] into [a, q, p, debris, b].
        for (Transform* piece : pieces) objects.insert(objects.begin() + index, piece->Owner());
    }
}

} // namespace yard
