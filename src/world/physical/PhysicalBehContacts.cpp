/*
 * Reacts to what touches or strikes a body: collisions, shots, stabs and decals. The enter hook
 * stores the other collider in a fixed set of slots, with one bit per slot in _activeContacts
 * telling which are in use; ContactStayWithoutSleep later walks those slots to exchange heat and
 * charge, so it does not depend on stay hooks. The stay hook only works out how strongly the body
 * slides, and UpdateSlidingSound turns that into sound. Bodies marked static ignore all three
 * collision hooks.
 */
#include <cmath>

#include "devices/weapons/Shot.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/camera/CameraShakeController.h"
#include "interaction/preferences/PreferencesManager.h"
#include "sound/SoundManagerWrapper.h"
#include "world/GameLayers.h"
#include "world/World.h"
#include "world/decals/DecalController.h"
#include "world/decals/DecalData.h"
#include "world/physical/ImpactProperties.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/Stabbing.h"
#include "world/utils/UtilsExchange.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {

namespace {

constexpr float kShakePerImpulseMass = 1.0f / 30000;
constexpr float kAudibleImpulse = 0.002f;
constexpr float kVolumePerImpulse = 0.3f;
constexpr float kHardImpactImpulsePerMass = 0.5f;
constexpr float kSlideThreshold = 0.05f;
constexpr float kAudibleSlide = 0.1f;
constexpr float kSlideIntensityScale = 1.0f / 40;
constexpr float kSpinToSlide = 0.025f;
constexpr float kContactHeatShare = 0.01f;
constexpr float kContactArcChance = 0.5f;

// The list must not be empty, since there would be no element to refer to; the callers here test
// that first.
template <class T>
const T& PickRandom(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(Random::RangeInt(0, static_cast<int>(list.size())))];
}

} // namespace

bool PhysicalBeh::CanImpact(const Collision& collision) const {
    // Hooks come after the solve, which has already stopped the body; the contact keeps the speed it met with.
    const float reportedSpeed = LengthSquared(collision.relativeVelocity);
    const float ownSpeed = rigidbody ? LengthSquared(rigidbody->Velocity()) : 0;
    // Both sides are squared, which spares a square root. The larger of the two speeds decides, so
    // one of them being near zero does not hide an impact.
    return std::max(reportedSpeed, ownSpeed) > kImpactVelocityThreshold * kImpactVelocityThreshold;
}

// Contact hooks

void PhysicalBeh::OnCollisionEnter(const Collision& collision) {
    if (_markedStatic) return;
    // Comes before the check for points, so a contact reported without points still takes a slot
    // and can pass on heat and charge.
    RememberContact(collision);
    const auto points = collision.Points();
    if (points.empty()) return;

    const ContactPoint first = Utils::GetFirstValidContact(points);
    const float impulse = Utils::GetAverageImpulse(points);
    if (Owner().Layer() != GameLayers::kBounds && CameraShakeController::main) {
        const float mass = rigidbody ? rigidbody->Mass() : 0;
        // Without a rigidbody the mass is 0 and so is the shake. With a modifier of 1, an impulse
        // of 10 on a mass of 300 gives 3000 / 30000 = 0.1.
        CameraShakeController::main->Shake(uniqueShakeModifier * impulse * mass * kShakePerImpulseMass,
                                           Vec2(GetTransform().Position()), 1);
    }
    PlayImpactSound(collision, impulse);
    HandleStabbing(collision, first);

    const Collider* other = collision.otherCollider.Get();
    PhysicalBeh* touched = other ? World::FindPhysical(&other->GetTransform()) : nullptr;
    // ArcTo only gives charge away, so nothing happens here when the touched body holds more.
    if (touched && Random::Value() <= kContactArcChance) ArcTo(*touched);
}

void PhysicalBeh::OnCollisionStay(const Collision& collision) {
    if (_markedStatic) return;
    const Collider* other = collision.otherCollider.Get();
    // A collider on this same transform is part of the body, which must not slide on or heat
    // itself.
    if (other && &other->GetTransform() == &GetTransform()) return;
    CalculateSliding(collision);
    HeatByFriction(collision);
}

void PhysicalBeh::OnCollisionExit(const Collision& collision) {
    if (_markedStatic) return;
    // A record without a body comes from an object that left; it frees no slot.
    if (collision.otherBody.Identity().serial != 0) {
        for (std::size_t i = 0; i < kContactSlots; ++i) {
            // Clears the bit in every slot that holds this collider. The stored reference stays
            // behind, but an inactive slot is not read before it is overwritten.
            if (_onCollisionStayBuffer[i].coll == collision.otherCollider) SetContactActive(i, false);
        }
    }
    _isSliding = false;
    if (playSliderSound) {
        if (AudioSource* source = slidingAudioSource.Get()) source->Stop();
    }
}

void PhysicalBeh::RememberContact(const Collision& collision) {
    Collider* other = collision.otherCollider.Get();
    if (!other || &other->GetTransform() == &GetTransform()) return;
    for (std::size_t i = 0; i < kContactSlots; ++i) {
        // A slot is free when its bit is clear or its collider is gone, so dead entries are reused
        // without a separate clean-up. If every slot is taken, the contact is not remembered.
        if (IsContactActive(i) && _onCollisionStayBuffer[i].coll) continue;
        // The owner is left null here and looked up on the first walk through the slots.
        _onCollisionStayBuffer[i] = ColliderBoolPair{other, nullptr};
        SetContactActive(i, true);
        return;
    }
}

void PhysicalBeh::SetContactActive(std::size_t slot, bool active) {
    // The mask is eight bits wide, so slot must be below 8. Slot 2 maps to the value 4.
    const auto bit = static_cast<std::uint8_t>(1u << slot);
    _activeContacts = active ? _activeContacts | bit : _activeContacts & ~bit;
}

void PhysicalBeh::ContactStayWithoutSleep() {
    // Shifting by i leaves the bits not yet visited, so the walk ends after the last active slot.
    // With slots 0 and 2 active it stops before slot 3, and with none active it does not start.
    for (std::size_t i = 0; i < kContactSlots && (_activeContacts >> i) != 0; ++i) {
        if (!IsContactActive(i)) continue;
        ColliderBoolPair& slot = _onCollisionStayBuffer[i];
        Collider* collider = slot.coll.Get();
        if (!collider) {
            SetContactActive(i, false);
            continue;
        }
        // The result is kept in the slot, so a found owner is not searched for again on later
        // calls.
        if (!slot.owner) slot.owner = World::FindPhysical(&collider->GetTransform());
        PhysicalBeh* other = slot.owner.Get();
        if (!other) return;
        if (simulateTemperature && other->simulateTemperature)
            Utils::AverageTemperature(this, other, kContactHeatShare);
        ConductTo(*other);
    }
}

void PhysicalBeh::EndContacts() {
    for (std::size_t i = 0; i < kContactSlots; ++i) {
        if (!IsContactActive(i)) continue;
        if (Collider* collider = _onCollisionStayBuffer[i].coll.Get()) {
            // The blank record names no collider or body. A receiver running OnCollisionExit stops
            // its sliding sound but does not free a slot for it.
            collider->Owner().Notify(Hook::CollisionExit, Collision{});
        }
    }
}

// Sound

void PhysicalBeh::PlayImpactSound(const Collision& collision, float impulse) {
    if (!CanImpact(collision) || !rigidbody || !_sounds) return;
    // Scaled before both tests below, so the material's multiplier also decides whether an impact
    // is heard at all, not just how loud it is.
    impulse *= properties->impactIntensityMutliplier;
    if (impulse > kHitImpactThreshold && objectImpactProperties) {
        const SceneObject* other = collision.OtherObject();
        if (other) {
            ObjectImpactPropertiesExtensions::CreateImpactSound(objectImpactProperties->hitImpacts, *_sounds,
                                                                other->Layer());
        }
    }
    if (impulse < kAudibleImpulse) return;

    // The floor of 1 keeps very light bodies from dividing the volume up. With multipliers of 1,
    // an impulse of 2 on a mass of 4 gives 2 * 0.3 / 4 = 0.15.
    const float mass = std::max(rigidbody->Mass(), 1.0f);
    const float volume = impulse * kVolumePerImpulse / mass * properties->hitVolumeMultiplier;
    if (!overrideImpactSounds.empty()) {
        const SoundVoice voice = _sounds->Play(PickRandom(overrideImpactSounds));
        // Scales the volume the voice started with instead of replacing it, so differences between
        // sounds survive.
        if (voice) voice->SetVolume(voice->Volume() * volume);
        return;
    }
    const MaterialImpactProperties* table = properties->impactProperties.get();
    if (!table) return;
    // The limit falls as mass grows: mass 1 needs an impulse above 0.5 for the hard sound, mass 10
    // only above 0.05.
    const bool hard = kHardImpactImpulsePerMass / mass < impulse;
    ImpactPropertiesExtensions::CreateImpactSound(hard ? table->hardImpact : table->softImpact, *_sounds, volume);
}

void PhysicalBeh::CalculateSliding(const Collision& collision) {
    // Cleared first so that each early return below leaves the body not sliding.
    _isSliding = false;
    if (!rigidbody || !rigidbody->IsDynamic()) return;
    const Vec2 own = rigidbody->Velocity();
    const Rigidbody* otherBody = collision.otherBody.Get();
    const float linear = otherBody ? Length(own - otherBody->Velocity()) : Length(own);
    const float spin = std::abs(rigidbody->AngularVelocity()) * kSpinToSlide;
    if (std::max(linear, spin) <= kSlideThreshold) return;
    // Spin counts only while linear speed is below 2, and linear speed only while spin is below 2;
    // the larger remaining term is used. Moving at 5 without spin gives 5 / 40 = 0.125, which is
    // audible, while 3 gives 0.075, which is not.
    const float turning = spin > kSlideThreshold && linear < 2 ? spin : 0;
    const float moving = spin < 2 && linear > kSlideThreshold ? linear : 0;
    _slideIntensity = std::max(turning, moving) * kSlideIntensityScale;
    _isSliding = _slideIntensity >= kAudibleSlide;
}

void PhysicalBeh::UpdateSlidingSound() {
    if (!_hasSlidingSound) return;
    AudioSource* source = slidingAudioSource.Get();
    if (!source) return;
    const bool canSlide = !_markedStatic && rigidbody && rigidbody->IsDynamic();
    if (canSlide && _isSliding) {
        if (!source->Enabled()) {
            source->SetEnabled(true);
            source->Play();
        }
        // Moves halfway to the target on each call, which smooths jumps in intensity: from 0
        // towards 0.4 the volume goes 0.2, then 0.3.
        if (playSliderSound && source->IsPlaying()) source->SetVolume(Lerp(source->Volume(), _slideIntensity, 0.5f));
    } else if (source->Enabled()) {
        source->Stop();
        source->SetEnabled(false);
    }
}

void PhysicalBeh::PlayClipOnce(const std::shared_ptr<AudioClip>& clip, float volume) {
    AudioSource* source = mainAudioSource.Get();
    if (isDisintegrated || !clip || !source) return;
    source->SetEnabled(true);
    source->PlayOneShot(clip, volume);
}

// Messages

void PhysicalBeh::OnShot(const Shot& shot) {
    const MaterialImpactProperties* table = properties ? properties->impactProperties.get() : nullptr;
    if (!table) return;
    if (!overrideShotSounds.empty() && _sounds) {
        _sounds->Play(PickRandom(overrideShotSounds));
    } else if (_sounds) {
        ImpactPropertiesExtensions::CreateImpactSound(table->shotImpact, *_sounds, 1);
    }
    // The power flattens high damage, and the result stays between 0.05 and 0.75. Damage 10 gives
    // about 0.33; damage 100 would give 1.32 but is held at 0.75.
    const float size = std::clamp(std::pow(shot.damage, 0.6f) / 6, 0.1f, 1.5f) * 0.5f;
    const float degrees = AngleOf(shot.normal) - 90;
    ImpactPropertiesExtensions::CreateImpactEffect(table->shotImpact, shot.point, degrees, size);
}

void PhysicalBeh::Stabbed(const Stabbing&) {
    if (!properties->stabSound.empty()) PlayClipOnce(PickRandom(properties->stabSound));
}

void PhysicalBeh::Decal(const DecalAdditionalData& decal) {
    if (!displayBloodDecals || !PreferencesManager::Current().decals) return;
    for (const Ref<DecalController>& entry : _decalControllers) {
        // That controller hears the same message itself.
        if (const DecalController* controller = entry.Get(); controller && controller->decalData == decal.type) return;
    }
    // There is one controller per decal type, set up with its type and mask as it is added.
    DecalController& controller = Owner().AddComponent<DecalController>([&](DecalController& added) {
        added.decalData = decal.type;
        added.createMask = createDecalMask;
    });
    // The new controller is handed this first decal directly; later ones of its type reach it as
    // messages, which is why the loop above returns early.
    controller.Decal(decal);
    _decalControllers.emplace_back(&controller);
}

void PhysicalBeh::ClearAllDecals() {
    for (const Ref<DecalController>& entry : _decalControllers) {
        if (DecalController* controller = entry.Get()) controller->Clear();
    }
}

void PhysicalBeh::WashDecals() {
    // Gets past the random test on about one call in twenty, so decals wash off after a varying
    // time rather than at once.
    if (!isUnderWater || Random::Value() <= 0.95f || _decalControllers.empty() || !rigidbody) return;
    // The speed is squared, so the body must move faster than about 1.41 through the water.
    if (LengthSquared(rigidbody->Velocity()) > 2) ClearAllDecals();
}

} // namespace yard
