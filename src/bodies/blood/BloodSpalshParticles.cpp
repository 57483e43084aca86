#include "bodies/blood/BloodSpalshParticles.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "world/ItemRoot.h"
#include "world/decals/DecalData.h"
#include "world/pools/ObjectPoolBehaviour.h"

namespace yard {

namespace {

/// Droplets are lighter than they look.
constexpr float kGravityShare = 0.1f;
constexpr float kStartSpeedShare = 0.15f;
constexpr float kUnseenBelow = 0.05f;

float Between(Vec2 range) {
    return Random::Range(range.x, range.y);
}

/// The turn that lies `share` of the way from none towards a turn of `degrees`, interpolating the two rotations
/// linearly and normalising, the short way round. A share of 15/360 spreads draws over the whole circle across about
/// five degrees either side.
float InterpolatedTurn(float degrees, float share) {
    // A turn about the view axis as the pair (cos, sin) of its half angle; a pair and its negative turn alike.
    Vec2 towards = DirectionOf(degrees / 2);
    if (towards.x < 0) towards = -towards;
    return 2 * AngleOf(Vec2(1 - share, 0) + towards * share);
}

} // namespace

void Describe(EnumBuilder<BloodSpalshParticles::DirectionModes>& type) {
    type.Names({"LocalDirected", "GlobalDirected", "Circle"});
}

void BloodSpalshParticles::Describe(TypeBuilder<BloodSpalshParticles>& type) {
    type.Field("unparentAtStart", &BloodSpalshParticles::unparentAtStart);
    type.Field("directionMode", &BloodSpalshParticles::directionMode);
    type.Field("continuous", &BloodSpalshParticles::continuous);
    type.Field("direction", &BloodSpalshParticles::direction);
    type.Field("spawningChance", &BloodSpalshParticles::spawningChance);
    type.Field("angleRandomisation", &BloodSpalshParticles::angleRandomisation);
    type.Field("amountRange", &BloodSpalshParticles::amountRange);
    type.Field("lifetimeInSeconds", &BloodSpalshParticles::lifetimeInSeconds);
    type.Field("ejectionForce", &BloodSpalshParticles::ejectionForce);
    type.Field("decal", &BloodSpalshParticles::decal);
    type.Field("decalColourMultiplier", &BloodSpalshParticles::decalColourMultiplier);
    type.Field("size", &BloodSpalshParticles::size);
    type.Field("collisionLayers", &BloodSpalshParticles::collisionLayers);
    type.Field("destroyWhenNoParticles", &BloodSpalshParticles::destroyWhenNoParticles);
    type.Field("triggerOnCollide", &BloodSpalshParticles::triggerOnCollide);
    type.Method(Messages::kOnPoolableReinitialised, &BloodSpalshParticles::OnPoolableReinitialised);
}

void BloodSpalshParticles::OnStart() {
    _initialParent = GetTransform().Parent();
    if (unparentAtStart) GetTransform().SetParent(nullptr, true);
    const int count = static_cast<int>(std::nearbyint(Between(amountRange)));
    _particles.clear();
    if (continuous) return;
    for (int i = 0; i < count; ++i) CreateParticle(i);
}

void BloodSpalshParticles::OnPoolableReinitialised(Ref<ObjectPoolBehaviour>) {
    if (unparentAtStart && _initialParent) {
        GetTransform().SetParent(_initialParent.Get(), false);
        GetTransform().SetLocalPosition(Vec2());
    }
    OnStart();
}

void BloodSpalshParticles::CreateParticle(int index) {
    const Vec2 origin = _initialParent ? Vec2(_initialParent->Position()) : Vec2(GetTransform().Position());
    _particles.push_back({origin, EjectionVector(index) * kStartSpeedShare, Between(lifetimeInSeconds)});
}

Vec2 BloodSpalshParticles::EjectionVector(int index) const {
    const float spread = InterpolatedTurn(Random::Range(0, 360), angleRandomisation / 360);
    Vec2 base;
    switch (directionMode) {
        case DirectionModes::Circle: {
            const int most = static_cast<int>(amountRange.y);
            const float step = most > 0 ? static_cast<float>(360 / most) : 0.0f;
            base = DirectionOf(static_cast<float>(index) * step);
            break;
        }
        case DirectionModes::GlobalDirected: base = direction; break;
        case DirectionModes::LocalDirected: base = GetTransform().TransformDirection(direction); break;
    }
    return Rotated(base, spread) * Between(ejectionForce);
}

void BloodSpalshParticles::OnStep() {
    std::erase_if(_particles, [](const Particle& droplet) { return droplet.life <= 0; });
    if (continuous) {
        // A source whose wound is gone throws nothing more, and goes with its last droplet.
        if (!_initialParent) {
            if (_particles.empty()) return Destroy(&Owner());
        } else if (Random::Value() <= spawningChance) {
            CreateParticle(0);
        }
    } else if (_particles.empty() && destroyWhenNoParticles) {
        return Destroy(&Owner());
    }
    // A dry stump's source holds none in almost every step.
    if (_particles.empty()) return;
    const float seconds = Time::Delta();
    const Vec2 fall = Physics::Gravity() * kGravityShare * seconds;
    for (Particle& droplet : _particles) {
        droplet.position += droplet.velocity;
        droplet.velocity += fall;
        droplet.life -= seconds;
        Land(droplet);
    }
}

void BloodSpalshParticles::Land(Particle& droplet) {
    Collider* touched = Physics::FirstAtPoint(droplet.position, {.layers = collisionLayers, .triggers = false});
    if (decalColourMultiplier.a <= kUnseenBelow || !touched || !_initialParent) return;
    // Never on the body that bleeds.
    if (&ItemRoot(touched->GetTransform()) == &ItemRoot(*_initialParent)) return;
    touched->Owner().Send(Messages::kDecal, DecalAdditionalData(decal, droplet.position, decalColourMultiplier, size));
    droplet.life = -1;
    if (triggerOnCollide) onCollide(*touched);
}

} // namespace yard
