/*
 * Sets out the vocabulary in which sandbox objects address each other: message names as string
 * constants, and one-method abstract classes that record how a handler for a name must look. A
 * sender passes a constant with its payload, and a receiver registers a method under the same
 * constant, so both sides depend on the text of the name and on the exact payload type. The
 * constants and the interfaces are separate lists, and a changed payload has to be changed in
 * both. The macro that writes the interfaces is undefined at the end, so it does not reach the
 * files that include this header.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace yard {

// Forward declarations are enough, because the signatures below take these types by reference or
// inside a Ref. Code that reads a payload needs the header that defines it.
class GripBehaviour;
class ObjectPoolBehaviour;
class SceneObject;
class UseSignal;
class WireBase;
struct DecalAdditionalData;
struct Penetration;
struct Shot;
struct Stabbing;

/// What the objects of the sandbox tell each other: `object.Send(Messages::kShot, shot)`.
///
/// Delivery is by name, to described methods: `type.Method(Messages::kShot, &Crate::OnShot)`. A handler takes exactly
/// the payload's type, or nothing. The interfaces state those signatures; nothing calls through them.
namespace Messages {

// Damage
inline constexpr std::string_view kShot = "Shot";                       ///< Shot
// Shares its payload type with kShot, so a handler registered under the wrong one of the two names
// still has a matching signature.
inline constexpr std::string_view kExitShot = "ExitShot";               ///< Shot
inline constexpr std::string_view kStunImpact = "StunImpact";           ///< Shot
inline constexpr std::string_view kBreak = "Break";                     ///< Vec2: the push velocity
inline constexpr std::string_view kOnFragmentHit = "OnFragmentHit";     ///< float: the fragment force
inline constexpr std::string_view kDamage = "Damage";                   ///< float
inline constexpr std::string_view kAddPain = "AddPain";                 ///< float
inline constexpr std::string_view kWaterImpact = "WaterImpact";         ///< float: the object's speed
inline constexpr std::string_view kShocked = "Shocked";                 ///< Zap
inline constexpr std::string_view kChargeRose = "ChargeRose";           ///< none: rose past PhysicalBeh::kShownCharge
inline constexpr std::string_view kDecal = "Decal";                     ///< DecalAdditionalData
inline constexpr std::string_view kOnImpactCreated = "OnImpactCreated"; ///< Ref<SceneObject>
// This message and the next two carry no payload: ISlice, IOnEMPHit and IRepair declare handlers
// without parameters.
inline constexpr std::string_view kSlice = "Slice";
inline constexpr std::string_view kOnEMPHit = "OnEMPHit";
inline constexpr std::string_view kRepair = "Repair";

// Blades: a Stabbing, except for "Dislodged", which carries the Penetration
inline constexpr std::string_view kStabbed = "Stabbed";
inline constexpr std::string_view kUnstabbed = "Unstabbed";
inline constexpr std::string_view kLodged = "Lodged";
// A handler copied from kLodged needs its parameter changed from Stabbing to Penetration, or it no
// longer takes exactly the payload's type.
inline constexpr std::string_view kDislodged = "Dislodged";
// The interfaces cover only some of the names. For the two slash messages the group's heading
// alone states the payload.
inline constexpr std::string_view kSlashStarted = "SlashStarted";
inline constexpr std::string_view kSlashEnded = "SlashEnded";

// Activation: a UseSignal
inline constexpr std::string_view kUse = "Use";
inline constexpr std::string_view kUseContinuous = "UseContinuous";
// The isolated variants have names of their own but the same parameter as kUse and kUseContinuous.
// A receiver that registers only for kUse is not reached by them, since delivery goes by name.
inline constexpr std::string_view kIsolatedActivation = "IsolatedActivation";
inline constexpr std::string_view kIsolatedContinuousActivation = "IsolatedContinuousActivation";
inline constexpr std::string_view kShoot = "Shoot";

// Handling
inline constexpr std::string_view kOnGripped = "OnGripped";                 ///< Ref<GripBehaviour>
inline constexpr std::string_view kOnDrop = "OnDrop";                       ///< Ref<GripBehaviour>
inline constexpr std::string_view kOnCableConnect = "OnCableConnect";       ///< Ref<WireBase>
inline constexpr std::string_view kOnCableDisconnect = "OnCableDisconnect"; ///< Ref<WireBase>
inline constexpr std::string_view kObjectMirrored = "ObjectMirrored";
inline constexpr std::string_view kOnMakeWeightless = "OnMakeWeightless";
inline constexpr std::string_view kOnMakeWeightful = "OnMakeWeightful";
// The three user messages carry nothing, as their parameterless interfaces below show.
inline constexpr std::string_view kOnUserFreeze = "OnUserFreeze";
inline constexpr std::string_view kOnUserUnfreeze = "OnUserUnfreeze";
inline constexpr std::string_view kOnUserDelete = "OnUserDelete";

// Saving and pooling
inline constexpr std::string_view kOnBeforeSerialise = "OnBeforeSerialise";
// The handler gets the list by const reference, so it can read the restored objects but not alter
// the list.
inline constexpr std::string_view kOnAfterDeserialise = "OnAfterDeserialise";           ///< RestoredObjects
inline constexpr std::string_view kOnPoolableInitialised = "OnPoolableInitialised";     ///< Ref<ObjectPoolBehaviour>
inline constexpr std::string_view kOnPoolableReinitialised = "OnPoolableReinitialised"; ///< Ref<ObjectPoolBehaviour>

using RestoredObjects = std::vector<Ref<SceneObject>>;

// Where the message is named like its payload's type or like a plain noun, the handler's name begins with "On".
#define YARD_RECEIVER(Interface, handler) \
    class Interface {                     \
    public:                               \
        virtual ~Interface() = default;   \
        virtual void handler = 0;         \
    }

// Expands to a class IShot with a virtual destructor and a pure virtual void OnShot(const Shot&
// shot); the semicolon here closes the class. A type that derives from it cannot be instantiated
// until it implements that very signature, a check that registration by name alone does not ask
// for.
YARD_RECEIVER(IShot, OnShot(const Shot& shot));
YARD_RECEIVER(IExitShot, ExitShot(const Shot& shot));
YARD_RECEIVER(IStunImpact, StunImpact(const Shot& shot));
YARD_RECEIVER(IUse, Use(const UseSignal& signal));
YARD_RECEIVER(IUseContinuous, UseContinuous(const UseSignal& signal));
YARD_RECEIVER(IIsolatedActivation, IsolatedActivation(const UseSignal& signal));
YARD_RECEIVER(IIsolatedContinuousActivation, IsolatedContinuousActivation(const UseSignal& signal));
YARD_RECEIVER(IOnFragmentHit, OnFragmentHit(float fragmentForce));
// Small payloads such as Vec2, float and Ref come by value, the larger structs by const reference.
YARD_RECEIVER(IBreak, Break(Vec2 impactVelocity));
YARD_RECEIVER(IDamage, Damage(float damage));
YARD_RECEIVER(ISlice, Slice());
YARD_RECEIVER(IRepair, Repair());
YARD_RECEIVER(IOnEMPHit, OnEMPHit());
YARD_RECEIVER(IWaterImpact, WaterImpact(float impactMagnitude));
YARD_RECEIVER(IDecal, Decal(const DecalAdditionalData& decal));
YARD_RECEIVER(IStabbed, Stabbed(const Stabbing& stabbing));
YARD_RECEIVER(IUnstabbed, Unstabbed(const Stabbing& stabbing));
YARD_RECEIVER(ILodged, Lodged(const Stabbing& stabbing));
YARD_RECEIVER(IDislodged, Dislodged(const Penetration& penetration));
// A handler that keeps the Ref for later should test Get() before each use, as World does with the
// Refs that it stores.
YARD_RECEIVER(IOnGripped, OnGripped(Ref<GripBehaviour> gripper));
YARD_RECEIVER(IOnDrop, OnDrop(Ref<GripBehaviour> formerGripper));
YARD_RECEIVER(IOnCableConnect, OnCableConnect(Ref<WireBase> wire));
YARD_RECEIVER(IOnCableDisconnect, OnCableDisconnect(Ref<WireBase> wire));
YARD_RECEIVER(IOnUserFreeze, OnUserFreeze());
YARD_RECEIVER(IOnUserUnfreeze, OnUserUnfreeze());
YARD_RECEIVER(IOnUserDelete, OnUserDelete());
YARD_RECEIVER(IOnBeforeSerialise, OnBeforeSerialise());
YARD_RECEIVER(IOnAfterDeserialise, OnAfterDeserialise(const RestoredObjects& objects));
YARD_RECEIVER(IOnPoolableInitialised, OnPoolableInitialised(Ref<ObjectPoolBehaviour> pool));
YARD_RECEIVER(IOnPoolableReinitialised, OnPoolableReinitialised(Ref<ObjectPoolBehaviour> pool));
YARD_RECEIVER(IOnImpactCreated, OnImpactCreated(Ref<SceneObject> effect));

#undef YARD_RECEIVER

} // namespace Messages

} // namespace yard
