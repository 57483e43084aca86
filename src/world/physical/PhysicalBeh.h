#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "sound/IAudioSourceWrapper.h"
#include "sound/SoundName.h"
#include "world/Messages.h"
#include "world/loop/ManagerUpdater.h"
#include "world/physical/IContextable.h"
#include "world/physical/IUseEmitter.h"
#include "world/physical/Penetration.h"
#include "world/physical/PhysicalProperties.h"

namespace yard {

class AudioSource;
class ChargedVfxWrapper;
class DecalController;
class FireVfxWrapper;
class IConfigs;
class IntTransition;
class ObjectImpactProperties;
class ParticleSystem;
class Rigidbody;
class SoundManagerWrapper;
class SpriteRenderer;
enum class PoseState;
struct ContactPoint;
struct Zap;

/// Where a hand holds an object, in the object's local space.
struct GripData {
    Vec2 gripPoint;
    float gripAngle = 0;

    static void Describe(TypeBuilder<GripData>& type);
};

/// Makes an object with a sprite, a body and colliders a part of the sandbox: it has a material, heats up, burns,
/// carries charge, stabs, makes noise and takes decals. Every item and every limb has one.
///
/// It joins the world in OnStart, and from then on PhysicalBehManager drives it. An object marked static takes part
/// only passively. Never make one the direct child of another: the parent may claim its transform.
class alignas(64) PhysicalBeh final : public Component,
                                      public IManagedBehaviour,
                                      public IUseEmitter,
                                      public IContextable,
                                      public Messages::IUseContinuous,
                                      public Messages::IShot,
                                      public Messages::IExitShot,
                                      public Messages::IStabbed,
                                      public Messages::IOnBeforeSerialise,
                                      public Messages::IDecal {
public:
    using Penetration = yard::Penetration;
    using Penetrations = std::vector<std::shared_ptr<Penetration>>;
    using Channel = std::uint16_t;
    enum class LimitState { Inactive, LowerLimit, UpperLimit, EqualLimits };

    /// Slower contacts are silent.
    static constexpr float kImpactVelocityThreshold = 0.5f;
    /// The impulse from which the object's own hit sound plays.
    static constexpr float kHitImpactThreshold = 1.5f;
    static constexpr float kMaxTimeOutOfBounds = 5;

    // What the walks over all objects read at each step and frame, kept together so that they touch few cache lines
    // of each object. The object starts on a line of its own, so that the material, the body, what heat reads and the
    // velocity that the late walk keeps share one line, and the state that the frame walk, the limbs, the blood and the
    // heat and charge walks check at every step the next one, with the mass that a limb's strength is reckoned from and
    // whether and how fast it slides.
    std::shared_ptr<PhysicalProperties> properties;
    /// Its body, taken when it is created.
    Ref<Rigidbody> rigidbody;
    /// The length of the sprite's diagonal at the start.
    float objectArea = 0;

private:
    /// The body's mass, kept up by the body's notice, so that the heat walks need not read the body.
    float _bodyMass = 0;
    Vec2 _previousVelocity;

public:
    // Set by templates, and read by the heat walk and at contacts
    bool simulateTemperature = true;
    bool conductOverride = true;

private:
    /// Set by each stab into another, and cleared once the frame finds `penetrations` empty. While it is clear, the
    /// step and the frame look no further.
    bool _stabbing = false;
    /// Set at each step by the contacts that it slides on, with how fast it slides.
    bool _isSliding = false;
    float _slideIntensity = 0;

public:
    // State that others write too
    float temperature = 0;   ///< °C
    float wetness = 0;       ///< 0..1
    float burnProgress = 0;  ///< 0..1: how far it has burnt.
    float burnIntensity = 0; ///< 0..1: the strength of the visible fire.

private:
    float _charge = 0;

public:
    bool isDisintegrated = false;
    bool onFire = false;
    bool isUnderWater = false;
    bool forceNoCharge = false;
    /// A body that must always be continuous is left so under the dynamic setting.
    bool forceContinuous = false;

private:
    /// One bit for each slot of `_onCollisionStayBuffer` in use. Most objects touch nothing most of the time, and the
    /// step then looks no further than this.
    std::uint8_t _activeContacts = 0;
    /// Set once it has made a fire, charge, bubble or smoke effect, which the frame then keeps switched.
    bool _madeEffects = false;
    /// The owner's static mark, as it was when this was created: nothing marks a live object static or unmarks it,
    /// and the walks then need not look at the owner.
    bool _markedStatic = false;

public:
    /// The template's mass, at scale 1. A limb divides by it at every step.
    float trueInitialMass = 0;

private:
    float _affectSurroundingTimer = 0;
    /// Whether a template gave it a sliding sound, alive or not, taken when it is created: the frame of one without
    /// any looks no further.
    bool _hasSlidingSound = false;
    /// Whether `_sizzleAudioHeat` is above 0, so that the frame reads the timer only while it runs.
    bool _sizzleCooling = false;

public:
    /// The stabs into it, and their stabbers: one entry for each stab. Most objects have none, which each step asks.
    Penetrations victimPenetrations;
    float currentWaterSurfaceLevel = 0;
    int underwaterMarkings = 0;
    /// Its stabs into others, which only a stab adds. One that has ended stays, inactive, until the next frame.
    Penetrations penetrations;
    /// Set by templates: plays while it slides over something. Nothing gives one to an object once it is created.
    Ref<AudioSource> slidingAudioSource;

    // Set by templates: heat and charge
    bool chargeBurns = true;
    bool forceNoChargeParticles = false;
    float temperatureWhenBurningLerpMultiplier = 1;
    float energyWireResistance = 1;
    /// It was spawned facing the other way.
    bool isMirrored = false;

    // State that no walk reads
    bool isWeightless = false;
    bool isFrozen = false;
    bool beingHeldByGripper = false;
    bool isInLava = false;

    // Set by templates: what it is
    bool resizable = true;
    bool selectable = true;
    bool deletable = true;
    bool disintegratable = true;
    bool spawnSpawnParticles = true;
    bool absorbsLasers = true;
    bool reflectsLasers = false;
    float buoyancyModifier = 1;
    bool sendUserPropagation = true;
    float useSignalDelay = 0.1f;
    std::vector<GripData> gripDatas;
    PoseState poseForGrip{};
    int gridRes = 4;
    /// Points spread over its area and outline. Baked at the start for a dynamic body, unless given.
    std::vector<Vec2> localColliderGridPoints;
    /// Negative until it has been computed.
    float circumference = -1;

    // Set by templates: how its charge shows
    /// Shapes the discharge in place of its own sprite.
    Ref<SpriteRenderer> chargedArea;
    SoundName chargeSoundName = SoundName::ElectrocuteLoop;

    // Set by templates: stabs
    std::vector<SharpAxis> sharpAxes;
    float looseEndSize = 0.49f;
    float stabReleaseSpeedModifier = 1;
    bool stabCausesWound = true;

    // Set by templates: contacts
    std::shared_ptr<ObjectImpactProperties> objectImpactProperties;
    std::vector<SoundName> overrideImpactSounds;
    std::vector<SoundName> overrideShotSounds;
    float uniqueShakeModifier = 1;
    bool playSliderSound = true;
    bool displayBloodDecals = true;
    bool createDecalMask = true;

    // Its companions, taken when it is created; the audio source at the start
    Ref<SpriteRenderer> spriteRenderer;
    /// Its own colliders that are not triggers.
    std::vector<Ref<Collider>> colliders;
    Ref<AudioSource> mainAudioSource;

    // Measurements
    Box initialBounds;
    /// The mass for the present scale.
    float initialMass = 0;
    float initialGravityScale = 1;
    /// In -1500..1500; varies noise from object to object.
    float seed = 0;

    /// Indexed by channel.
    std::vector<IntTransition> continuousActivationTracker;
    std::vector<Ref<PhysicalBeh>> beingStabbedBy;

    Event<PhysicalBeh&> onDisintegration;
    /// Raised when it is destroyed while a hand holds it.
    Event<> onDestroyBehaviour;

    PhysicalBeh();
    ~PhysicalBeh() override;
    static void Describe(TypeBuilder<PhysicalBeh>& type);
    void Construct(IConfigs& configs, SoundManagerWrapper& sounds);

    bool ShouldUpdate() const override { return Enabled() && !isDisintegrated; }
    /// Asks ahead for what the step and the late walk read of its body: its velocity, kind and flags.
    void PrefetchPartners() const;
    /// The frame's update reads the body only for a sliding sound and once a second.
    void PrefetchFramePartners() const {}
    void ManagedUpdate() override;
    void ManagedFixedUpdate() override;
    void ManagedLateUpdate() override;
    /// The step and the update read nothing beyond the mark of a sizzle's timer, and the late update and the check
    /// before it nothing beyond the static mark, but while something burns, touches, slides, lies under water or stabs.
    /// A field read there that lies further on would only be fetched late.
    const void* ReadsEnd() const { return &_sizzleCooling + 1; }
    const void* FrameReadsEnd() const { return &_sizzleCooling + 1; }
    const void* LateReadsEnd() const { return &_markedStatic + 1; }

    /// Its body's mass, as the body's notice last told it, without reading the body. Meaningless without a body.
    float BodyMass() const { return _bodyMass; }
    bool ShowOutline() const { return _showOutline; }
    /// The selection outline's renderer; none on a static object or once the outline is gone.
    SpriteRenderer* OutlineRenderer() const;
    /// Stays off while the preferences forbid outlines.
    void SetShowOutline(bool show);
    /// There is nothing to refresh: the outline is drawn from the sprite as it is.
    void RefreshOutline() {}
    /// Takes it out of the simulation for good. It stays registered, and inactive.
    void Disintegrate();

    // Mass and shape: PhysicalBehShape.cpp
    void RecalculateMassBasedOnSize();
    void MakeWeightless();
    /// Very light, but it still falls.
    void MakeMinimalWeight();
    void MakeWeightful();
    std::vector<ContextCommand> GetCommands(bool isMultiSelect) override;
    std::optional<ContextCommand> CreateWeightCommand(bool isMultiSelect);
    ContextCommand CreateFreezeCommand() { return *CreateWeightCommand(false); }
    float ObjectAreaByMass() const;
    Vec2 GetWorldCenterOfMass() const;
    /// The body's velocity after the last frame.
    Vec2 GetPreviousVel() const { return _previousVelocity; }
    void ResetColliderArray();
    void BakeColliderGridPoints();
    void CalculateCircumference();
    float GetScaledCircumference() const;
    int LocalGridPointLength() const { return static_cast<int>(localColliderGridPoints.size()); }
    Vec2 GetRandomGridPoint() const;
    Vec2 GetLowestGlobalGridPoint() const;
    Vec2 GetNearestLocalHoldingPoint(Vec2 worldPoint, float& squaredDistance) const;
    Vec2 GetClosestPointTo(Vec2 worldPoint) const;
    static bool IsInsideOf(std::span<const Ref<Collider>> colliders, Vec2 worldPoint);

    // Use: PhysicalBehUse.cpp. Without a channel, a query asks whether it holds for any.
    UseEvent& OnSingleUse() override { return _onSingleUse; }
    UseEvent& OnContinuousUse() override { return _onContinuousUse; }
    void UseContinuous(const UseSignal& signal) override;
    /// Every counter and both its readings are 0, as they start.
    bool IsContinuousUseAtRest() const;
    bool IsBeingUsedContinuously(std::optional<Channel> channel = {}) const;
    bool WasBeingUsedContinuously(std::optional<Channel> channel = {}) const;
    bool StartedBeingUsedContinuously(std::optional<Channel> channel = {}) const;
    bool StoppedBeingUsedContinuously(std::optional<Channel> channel = {}) const;
    void ForceSendUse();
    void HaltPropagation() { useSignalDelay = -1; }
    Routine HaltNextPropagation();

    // Heat: PhysicalBehFire.cpp
    /// °C of the air where the air grid has no cell. Readable from any thread.
    static float AmbientTemperature() { return _ambientTemperature.load(std::memory_order_relaxed); }
    static void SetAmbientTemperature(float celsius);
    /// Inline, as the limbs' heat exchange asks it for each joined pair at every step.
    float GetHeatCapacity() const {
        if (!simulateTemperature) return 1;
        const float mass = rigidbody ? _bodyMass : 0;
        return objectArea * std::max(mass * 0.025f, 0.1f);
    }
    /// 0..5: how far it is above its burning threshold.
    float BurnModifier() const;
    /// A material without any flammability never burns.
    void Ignite(bool ignoreFlammability = false);
    void Extinguish();
    /// The puff of steam of something hot that meets water.
    void Sizzle(bool withSound = true);

    // Charge: PhysicalBehCharge.cpp
    /// Above it a charge shows on what carries it; every rise past it is told with Messages::kChargeRose.
    static constexpr float kShownCharge = 5;
    float Charge() const { return forceNoCharge ? 0 : _charge; }
    void SetCharge(float charge);
    float GetChargeWithWireResistance() const { return Charge() * energyWireResistance; }
    void Shocked(const Zap& zap);

    // Stabs: PhysicalBehStabs.cpp
    int StabWoundCount() const { return static_cast<int>(victimPenetrations.size()); }
    bool IsBeingStabbed() const { return !victimPenetrations.empty(); }
    Vec2 GetSharpEnd(const SharpAxis& axis) const;
    bool IsPointNearLooseSharpEnd(Vec2 worldPoint) const;
    float GetRelativeStabSpeed(const PhysicalBeh& victim) const;
    Vec2 GetGlobalStabPoint(const PhysicalBeh& victim) const;
    /// The victim's lists change when the joint breaks, in the next step.
    void DestroyStabJoint(Penetration& penetration);
    void HandleStabRelease(Penetration& penetration);
    LimitState GetCustomLimitState(const Penetration& penetration) const;
    void OnBeforeSerialise() override;
    void OnAfterDeserialise(const Messages::RestoredObjects& objects);

    // Contacts, sounds and decals: PhysicalBehContacts.cpp
    /// Whether it moves fast enough to make a noise.
    bool CanImpact(const Collision& collision) const;
    bool IsSliding() const { return _isSliding; }
    float SlideIntensity() const { return _slideIntensity; }
    void OnShot(const Shot& shot) override;
    /// A bullet leaves no trace on its way out.
    void ExitShot(const Shot&) override {}
    void Stabbed(const Stabbing& stabbing) override;
    void Decal(const DecalAdditionalData& decal) override;
    void ClearAllDecals();
    void PlayClipOnce(const std::shared_ptr<AudioClip>& clip, float volume = 1);

private:
    /// A collider that it touches; whether the slot is in use is a bit of `_activeContacts`.
    struct ColliderBoolPair {
        Ref<Collider> coll;
        /// Remembered from the first look-up that found one.
        Ref<PhysicalBeh> owner;
    };

    struct SavedPenetration {
        std::string victim;
        float duration = 0;
        SharpAxis axis;
        Vec2 anchor;
        bool active = false;

        static void Describe(TypeBuilder<SavedPenetration>& type);
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnJointBreak(Joint& joint) override;

    bool IsMarkedStatic() const { return Owner().IsStatic(); }
    void DrawSeed();
    void SetProperties();
    void CreateOutline();
    void ChooseCollisionDetection();
    void AffectSurroundings();
    void CheckOutOfBounds();
    void PlayDisappearEffect();
    /// A child whose particles come from all over the sprite.
    SceneObject& AttachEffect(std::string_view templatePath);

    void TakeBodyMass(float mass) { _bodyMass = mass; }
    void Lighten(float share);
    bool HasBakedGrid() const;
    bool TestUse(std::optional<Channel> channel, bool (*test)(const IntTransition&)) const;

    /// Nothing burns, drips or carries charge, and no effect shows: the frame's fire, wetness, charge and smoke
    /// updates would change nothing.
    bool IsQuiet() const;
    void UpdateWetnessAndFlames(float seconds);
    void UpdateFireEffect();
    void UpdateBubbles();
    void UpdateSmoke();
    void CreateSmoke();
    void StepTemperature();
    void StepBurning();
    void SpreadFireTo(PhysicalBeh& other) const;
    void HeatByFriction(const Collision& collision);

    void BurnByCharge(float seconds);
    void UpdateChargeEffect();
    void PlayChargeSound(float volume);
    void StopChargeSound();
    bool ConductsTo(const PhysicalBeh& other) const;
    void ConductTo(PhysicalBeh& other) const;
    /// On contact begin a large difference jumps across, with a push.
    void ArcTo(PhysicalBeh& other) const;
    void ShareChargeUnderWater(PhysicalBeh& other) const;
    void ShareChargeThroughStab(PhysicalBeh& victim);

    void HandleStabbing(const Collision& collision, const ContactPoint& contact);
    const SharpAxis* FindStabbingAxis(Vec2 approach, Vec2 normal) const;
    void DoStab(PhysicalBeh& victim, const std::shared_ptr<Penetration>& penetration);
    const Penetration* FindPenetrationInto(const PhysicalBeh& victim) const;
    void AgePenetrations(float seconds);
    void StepPenetrations();
    void RestoreStabCollisions(Penetration& penetration) const;
    void ForgetStabInVictim(const Penetration& penetration);
    void WithdrawFromVictims();
    void ShedStabbers();

    bool IsContactActive(std::size_t slot) const { return _activeContacts & (1u << slot); }
    void SetContactActive(std::size_t slot, bool active);
    void RememberContact(const Collision& collision);
    void PlayImpactSound(const Collision& collision, float impulse);
    void CalculateSliding(const Collision& collision);
    void ContactStayWithoutSleep();
    void EndContacts();
    void UpdateSlidingSound();
    void WashDecals();

    static inline std::atomic<float> _ambientTemperature{18.0f};

    IConfigs* _configs = nullptr;
    SoundManagerWrapper* _sounds = nullptr;
    UseEvent _onSingleUse;
    UseEvent _onContinuousUse;
    Ref<SceneObject> _selectionOutlineObject;
    bool _showOutline = false;
    float _outOfBoundsDuration = 0;

    // Each effect is made when it is first needed, and from then on only switched.
    Ref<SceneObject> _fireEffect, _smokeEffect, _bubbleEffect, _chargeEffect;
    Ref<FireVfxWrapper> _fireVfxWrapper;
    Ref<ChargedVfxWrapper> _chargedVfxWrapper;
    Ref<ParticleSystem> _smokeParticleSystem, _bubbleParticleSystem;

    SoundVoice _chargeSound;

    std::vector<SavedPenetration> _savedPenetrations;

    static constexpr std::size_t kContactSlots = 8;
    std::array<ColliderBoolPair, kContactSlots> _onCollisionStayBuffer;
    /// The time until a sizzle may make a sound again.
    float _sizzleAudioHeat = 0;
    std::vector<Ref<DecalController>> _decalControllers;
    /// The world that lists it as continuously used, by serial; 0 for none.
    std::uint32_t _continuousUseWorld = 0;

    friend class World;
};

} // namespace yard
