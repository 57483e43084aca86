/*
 * Carries a physical object through its life. OnCreate gathers its sprite, body and colliders;
 * OnStart measures it, builds its outline and registers it with the World, after which the managed
 * updates do the work. The fixed step handles charge decay, heat, contacts and stabs, the frame
 * handles effects and sounds, and the late update keeps the velocity. Charge, wetness, flames and
 * the mark of effects made are shared between them and decide how much a frame may skip.
 * Disintegrate switches the object off but keeps it, while OnDestroy takes it out of the world and
 * the camera's list.
 */
#include "world/physical/PhysicalBeh.h"

#include <cmath>
#include <limits>
#include <optional>

#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/liquids/LiquidTankBehaviour.h"
#include "catalogue/GameContentNames.h"
#include "devices/activation/IntTransition.h"
#include "devices/activation/UseSignal.h"
#include "devices/weapons/Shot.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "interaction/camera/CameraController.h"
#include "interaction/preferences/PreferencesManager.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "sound/SoundManagerWrapper.h"
#include "world/GameLayers.h"
#include "world/ItemRoot.h"
#include "world/World.h"
#include "world/behaviours/Markers.h"
#include "world/decals/DecalController.h"
#include "world/decals/DecalData.h"
#include "world/destruction/Destructible.h"
#include "world/effects/Zap.h"
#include "world/physical/ImpactProperties.h"
#include "world/physical/Stabbing.h"
#include "world/ports/IConfigs.h"

namespace yard {

namespace {

constexpr std::string_view kDisappearEffectPath = GameTemplates::ObjectDisappearingEffect;
constexpr std::string_view kSpawnParticlesPath = GameTemplates::SpawnEffect;
/// Objects farther than this outside the camera's bounds count as lost.
constexpr float kOutOfBoundsMargin = 50;
// Seconds between two passes that look at the neighbours and at the camera's bounds.
constexpr float kSurroundingsPeriod = 1;
constexpr float kSeedRange = 1500;

/// The serial of the run's first object to draw its seed.
struct FirstSeededSerial {
    // Empty until an object draws its seed in this run.
    std::optional<std::uint32_t> value;
};

// In the object's local units, so a larger scale widens the shift in the world.
constexpr float kGridJitter = 0.02f;

} // namespace

void GripData::Describe(TypeBuilder<GripData>& type) {
    type.Field("gripPoint", &GripData::gripPoint);
    type.Field("gripAngle", &GripData::gripAngle);
}

// Defaulted here and not in the header, which only declares IntTransition: the vector of them
// needs the full type to be built and destroyed.
PhysicalBeh::PhysicalBeh() = default;
PhysicalBeh::~PhysicalBeh() = default;

void PhysicalBeh::Describe(TypeBuilder<PhysicalBeh>& type) {
    type.Field("properties", &PhysicalBeh::properties);
    type.Field("resizable", &PhysicalBeh::resizable);
    type.Field("selectable", &PhysicalBeh::selectable);
    type.Field("deletable", &PhysicalBeh::deletable);
    type.Field("disintegratable", &PhysicalBeh::disintegratable);
    type.Field("spawnSpawnParticles", &PhysicalBeh::spawnSpawnParticles);
    type.Field("forceContinuous", &PhysicalBeh::forceContinuous);
    type.Field("absorbsLasers", &PhysicalBeh::absorbsLasers);
    type.Field("reflectsLasers", &PhysicalBeh::reflectsLasers);
    type.Field("buoyancyModifier", &PhysicalBeh::buoyancyModifier);
    type.Field("sendUserPropagation", &PhysicalBeh::sendUserPropagation);
    type.Field("useSignalDelay", &PhysicalBeh::useSignalDelay);
    type.Field("gripDatas", &PhysicalBeh::gripDatas);
    type.Field("poseForGrip", &PhysicalBeh::poseForGrip);
    type.Field("gridRes", &PhysicalBeh::gridRes);
    type.Field("localColliderGridPoints", &PhysicalBeh::localColliderGridPoints);
    type.Field("circumference", &PhysicalBeh::circumference);
    type.Field("trueInitialMass", &PhysicalBeh::trueInitialMass);

    type.Field("simulateTemperature", &PhysicalBeh::simulateTemperature);
    type.Field("temperatureWhenBurningLerpMultiplier", &PhysicalBeh::temperatureWhenBurningLerpMultiplier);
    type.Field("chargeBurns", &PhysicalBeh::chargeBurns);
    type.Field("conductOverride", &PhysicalBeh::conductOverride);
    type.Field("forceNoCharge", &PhysicalBeh::forceNoCharge);
    type.Field("forceNoChargeParticles", &PhysicalBeh::forceNoChargeParticles);
    type.Field("energyWireResistance", &PhysicalBeh::energyWireResistance);
    type.Field("chargedArea", &PhysicalBeh::chargedArea);
    type.Field("chargeSoundName", &PhysicalBeh::chargeSoundName);

    type.Field("sharpAxes", &PhysicalBeh::sharpAxes);
    type.Field("looseEndSize", &PhysicalBeh::looseEndSize);
    type.Field("stabReleaseSpeedModifier", &PhysicalBeh::stabReleaseSpeedModifier);
    type.Field("stabCausesWound", &PhysicalBeh::stabCausesWound);

    type.Field("objectImpactProperties", &PhysicalBeh::objectImpactProperties);
    type.Field("overrideImpactSounds", &PhysicalBeh::overrideImpactSounds);
    type.Field("overrideShotSounds", &PhysicalBeh::overrideShotSounds);
    type.Field("uniqueShakeModifier", &PhysicalBeh::uniqueShakeModifier);
    type.Field("playSliderSound", &PhysicalBeh::playSliderSound);
    type.Field("slidingAudioSource", &PhysicalBeh::slidingAudioSource);
    type.Field("displayBloodDecals", &PhysicalBeh::displayBloodDecals);
    type.Field("createDecalMask", &PhysicalBeh::createDecalMask);

    // State that templates may preset and that copies carry on.
    type.Field("isWeightless", &PhysicalBeh::isWeightless);
    type.Field("isFrozen", &PhysicalBeh::isFrozen);
    type.Field("isMirrored", &PhysicalBeh::isMirrored);
    type.Field("temperature", &PhysicalBeh::temperature);
    type.Field("onFire", &PhysicalBeh::onFire);
    type.Field("burnProgress", &PhysicalBeh::burnProgress);
    // The live lists of stabs are not registered; this list of plain records is what stands for
    // them.
    type.Field("savedPenetrations", &PhysicalBeh::_savedPenetrations);

    // Registered through the getter, so it reads 0 while forceNoCharge is set, whatever charge is
    // stored.
    type.Property("Charge", &PhysicalBeh::Charge);
    type.Field("wetness", &PhysicalBeh::wetness);
    type.Field("burnIntensity", &PhysicalBeh::burnIntensity);
    type.Property("StabWoundCount", &PhysicalBeh::StabWoundCount);

    type.Method(Messages::kUseContinuous, &PhysicalBeh::UseContinuous);
    type.Method(Messages::kShot, &PhysicalBeh::OnShot);
    type.Method(Messages::kExitShot, &PhysicalBeh::ExitShot);
    type.Method(Messages::kStabbed, &PhysicalBeh::Stabbed);
    type.Method(Messages::kDecal, &PhysicalBeh::Decal);
    type.Method(Messages::kShocked, &PhysicalBeh::Shocked);
    type.Method(Messages::kOnBeforeSerialise, &PhysicalBeh::OnBeforeSerialise);
    type.Method(Messages::kOnAfterDeserialise, &PhysicalBeh::OnAfterDeserialise);
    type.Inject(&PhysicalBeh::Construct);
}

// Keeps only the addresses, so both services must outlive the object.
void PhysicalBeh::Construct(IConfigs& configs, SoundManagerWrapper& sounds) {
    _configs = &configs;
    _sounds = &sounds;
}

// Life

void PhysicalBeh::OnCreate() {
    // One counter at 0 for each channel, since the tracker is indexed by channel and must have its
    // full size before it is read.
    continuousActivationTracker.assign(UseSignal::kAllChannels.size(), IntTransition(0));
    _markedStatic = IsMarkedStatic();
    if (_markedStatic) playSliderSound = false;
    _hasSlidingSound = slidingAudioSource.Identity().serial != 0;
    // An object that starts switched off is taken out of the simulation when it first starts.
    if (!Enabled() || !Owner().ActiveInHierarchy()) isDisintegrated = true;
    temperature = AmbientTemperature();

    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) initialBounds = spriteRenderer->WorldBounds();
    rigidbody = GetComponent<Rigidbody>();
    // The body's mass is explicit, so it is not derived from the colliders' area. A copy of a resized object carries
    // the mass at scale 1 along, so that its size is not counted twice.
    if (rigidbody && trueInitialMass <= 0) trueInitialMass = rigidbody->Mass();
    if (rigidbody) {
        // Read once by hand, because the notice tells only of later changes. Without it
        // GetHeatCapacity would reckon with a mass of 0 and use its floor of 0.1, where a mass of
        // 10 gives 0.25.
        _bodyMass = rigidbody->Mass();
        rigidbody->massChanged += {this, &PhysicalBeh::TakeBodyMass};
    }
    ResetColliderArray();
}

void PhysicalBeh::OnStart() {
    bool hasSlowdownMarker = false;
    // The search begins at the object itself and climbs to the root, so a part below a marked
    // ancestor does not bring a second marker.
    for (const Transform* at = &GetTransform(); at && !hasSlowdownMarker; at = at->Parent()) {
        hasSlowdownMarker = at->Owner().GetComponent<AudioSourceSlowdownBeh>() != nullptr;
    }
    // On the item, not on the container of the scene that holds it.
    if (!hasSlowdownMarker) ItemRoot(Owner()).AddComponent<AudioSourceSlowdownBeh>();

    // Thrown before the object registers, so one without a material never joins the world.
    // SetProperties below reads the pointer without a check and relies on this.
    if (!properties) throw FieldError("properties", ObjectName() + " does not have PhysicalProperties assigned");

    // A grid that came with the template or a copy is kept; one is baked only where none is there.
    if (rigidbody && rigidbody->IsDynamic() && !HasBakedGrid()) BakeColliderGridPoints();
    for (DecalController* controller : GetComponents<DecalController>()) _decalControllers.emplace_back(controller);

    // Must come before the grid points are shifted below, as their random draws then follow the
    // object's own seeding.
    DrawSeed();
    if (rigidbody) initialGravityScale = rigidbody->GravityScale();
    if (spriteRenderer) {
        const Vec2 extents = spriteRenderer->WorldBounds().extents;
        // This is a length and not an area: extents of 1.5 and 2 give the square root of 4 * 6.25,
        // which is 5, the diagonal of a box of 3 by 4. GetHeatCapacity multiplies by it, so an
        // object without a sprite keeps 0 here.
        objectArea = std::sqrt(4 * (extents.x * extents.x + extents.y * extents.y));
    }

    if (rigidbody) {
        rigidbody->SetInterpolated(World::CurrentInterpolationMode());
        // The mass as it stands before RecalculateMassBasedOnSize and MakeWeightless run further
        // down.
        initialMass = rigidbody->Mass();
    }
    mainAudioSource = GetComponent<AudioSource>();
    if (!mainAudioSource) mainAudioSource = &Owner().AddComponent<AudioSource>();

    // A static object gets neither a surface material from its properties nor an outline, so code
    // that uses the outline has to accept that there is none.
    if (!IsMarkedStatic()) {
        SetProperties();
        CreateOutline();
    }
    SetShowOutline(false);
    ChooseCollisionDetection();

    if (World* world = World::main.Get()) world->Register(*this);

    RecalculateMassBasedOnSize();
    if (isWeightless) MakeWeightless();
    if (isDisintegrated) {
        // Disintegrate refuses what is set already, so the flag is raised again by it.
        isDisintegrated = false;
        Disintegrate();
        // Set even when Disintegrate turned back, as it does for an object that may not be
        // deleted, so that ShouldUpdate stays false in either case.
        isDisintegrated = true;
    }

    if (spawnSpawnParticles) AttachEffect(kSpawnParticlesPath);
    // Given points are shifted as well as baked ones, each by at most 0.02.
    for (Vec2& point : localColliderGridPoints) point += Random::InsideUnitCircle() * kGridJitter;
    // The negative start value means not yet computed; a value of 0 or more, such as a copy brings
    // along, is kept.
    if (circumference < 0) {
        CalculateCircumference();
        if (mainAudioSource) mainAudioSource->SetEnabled(true);
    }
}

void PhysicalBeh::DrawSeed() {
    // The simulation's stream is reseeded with the object's hash code, so that what an object draws at its first
    // enable depends on the object; the salt drawn first keeps the run's own seed in it. The hash code counts from
    // the run's first seeded object, not from the process's first object, so a second start in the same process
    // draws what the first did.
    auto& firstSerial = PerRun<FirstSeededSerial>();
    if (!firstSerial.value) firstSerial.value = Identity().serial;
    // If the first seeded object has serial 37, it gets 1 and serial 40 gets 4. The subtraction is
    // unsigned, so an object with a lower serial that starts later wraps round instead of going
    // negative.
    const std::uint64_t hashCode = Identity().serial - *firstSerial.value + 1;
    const auto salt = static_cast<std::uint64_t>(Random::RangeInt(0, std::numeric_limits<int>::max()));
    Random::Seed(hashCode * 0x9E3779B97F4A7C15ull ^ salt);
    seed = Random::Range(-kSeedRange, kSeedRange);
    (void)Random::RangeInt(-static_cast<int>(kSeedRange), static_cast<int>(kSeedRange));
    // Spreads the first passes of the objects over time. fmod keeps the sign of the seed, so -3.5
    // gives -1.5, and adding 2 makes it 0.5: the first pass then comes after half a second. A
    // start above 1 makes it due in the first frame.
    _affectSurroundingTimer = std::fmod(seed, 2.0f);
    if (_affectSurroundingTimer < 0) _affectSurroundingTimer += 2;
}

void PhysicalBeh::SetProperties() {
    // A material that the body already has wins over the one in the properties.
    if (rigidbody && !rigidbody->SurfaceMaterial() && properties->physicMaterial) {
        rigidbody->SetSurfaceMaterial(properties->physicMaterial);
    }
}

void PhysicalBeh::CreateOutline() {
    SceneObject& outline = SceneObject::Create("Outline", &GetTransform());
    outline.SetLayer(GameLayers::kObjects);
    // Starts inactive to agree with _showOutline, which starts false; SetShowOutline compares with
    // that flag and would otherwise skip the first switch.
    outline.SetActive(false);
    outline.GetTransform().SetParent(&GetTransform(), false);
    outline.GetTransform().SetLocalPosition(Vec3());
    SpriteRenderer& renderer = outline.AddComponent<SpriteRenderer>();
    if (spriteRenderer) {
        renderer.sprite = spriteRenderer->sprite;
        renderer.flipX = spriteRenderer->flipX;
        renderer.flipY = spriteRenderer->flipY;
        renderer.drawMode = spriteRenderer->drawMode;
        renderer.size = spriteRenderer->size;
    }
    renderer.sortingLayer = SortingLayer::Named(GameSortingLayers::kTop);
    // The highest possible order within the top layer, so that other sprites do not cover the
    // outline.
    renderer.sortingOrder = std::numeric_limits<int>::max();
    if (World::main) renderer.material = World::main->selectionOutlineMaterial;
    _selectionOutlineObject = outline;
}

SpriteRenderer* PhysicalBeh::OutlineRenderer() const {
    const SceneObject* outline = _selectionOutlineObject.Get();
    return outline ? outline->GetComponent<SpriteRenderer>() : nullptr;
}

void PhysicalBeh::SetShowOutline(bool show) {
    SceneObject* outline = _selectionOutlineObject.Get();
    if (!outline) return;
    // The preference is read only at a call, so an outline that is already showing stays until
    // SetShowOutline is called again.
    show = show && PreferencesManager::Current().showOutlines;
    if (show == _showOutline) return;
    _showOutline = show;
    outline->SetActive(show);
}

void PhysicalBeh::ChooseCollisionDetection() {
    if (!rigidbody) return;
    // Under the dynamic setting a body that is not forced starts out discrete, and
    // ManagedFixedUpdate then switches it by its speed.
    rigidbody->SetContinuous(PreferencesManager::Current().collisionType == CollisionType::Continuous ||
                             forceContinuous);
}

SceneObject& PhysicalBeh::AttachEffect(std::string_view templatePath) {
    SceneObject& effect =
        Instantiate(Resources::LoadTemplate(templatePath), GetTransform().Position(), 0, &GetTransform());
    if (ParticleSystem* particles = effect.GetComponent<ParticleSystem>()) {
        particles->shape = ParticleShape::Sprite;
        particles->shapeSprite = spriteRenderer;
    }
    return effect;
}

// The managed updates

void PhysicalBeh::ManagedUpdate() {
    const float seconds = Time::Delta();
    // Stands before the static check, so the pause between sizzle sounds runs out on static
    // objects too.
    if (_sizzleCooling) {
        _sizzleAudioHeat -= seconds;
        _sizzleCooling = _sizzleAudioHeat > 0;
    }
    if (_markedStatic) return;

    if (!IsQuiet()) {
        BurnByCharge(seconds);
        UpdateWetnessAndFlames(seconds);
        UpdateFireEffect();
        UpdateChargeEffect();
        UpdateBubbles();
        UpdateSmoke();
    }

    _affectSurroundingTimer += seconds;
    if (_affectSurroundingTimer > kSurroundingsPeriod) {
        // Set to 0 rather than lowered by the period, so the overrun is lost: with frames of 0.4
        // seconds a pass comes every 1.2 seconds, and a long frame does not cause several passes
        // in a row.
        _affectSurroundingTimer = 0;
        AffectSurroundings();
        CheckOutOfBounds();
    }

    // Outside the quiet check, because a cold, dry and uncharged object can still stab or slide.
    AgePenetrations(seconds);
    UpdateSlidingSound();
}

bool PhysicalBeh::IsQuiet() const {
    // With no charge, no wetness and no flame, burning by charge adds nothing, wetness and flames stay at zero, and
    // an object that has never shown an effect has none to switch off.
    return _charge == 0 && wetness == 0 && burnIntensity == 0 && !onFire && !_madeEffects;
}

void PhysicalBeh::PrefetchPartners() const {
    if (const auto* body = static_cast<const Rigidbody*>(rigidbody.Address())) body->PrefetchHotReads();
}

void PhysicalBeh::ManagedFixedUpdate() {
    if (_markedStatic) return;
    // Each step takes away 5 percent: 10 becomes 9.5 and then 9.025. As Charge() is 0 under
    // forceNoCharge, this also clears a stored charge, which IsQuiet reads directly.
    _charge = Charge() * 0.95f;

    Rigidbody* body = rigidbody.Get();
    // A body that must always be continuous is left so under the dynamic setting.
    if (body && !forceContinuous && PreferencesManager::Current().collisionType == CollisionType::Dynamic) {
        const Vec2 velocity = body->Velocity();
        // Compared with a squared speed, which spares a root: the 2500 used without a world stands
        // for a speed of 50.
        const float threshold = World::main ? World::main->dynamicSqrdVelocityThreshold : 2500;
        const bool fast = LengthSquared(velocity) > threshold;
        if (fast != body->Continuous()) body->SetContinuous(fast);
    }

    if (simulateTemperature) {
        StepTemperature();
        StepBurning();
    }
    ContactStayWithoutSleep();
    WashDecals();
    StepPenetrations();
}

void PhysicalBeh::ManagedLateUpdate() {
    if (_markedStatic) return;
    // Kept once a frame, so during the next steps GetPreviousVel still gives the velocity from
    // before a collision changed it.
    if (rigidbody) _previousVelocity = rigidbody->Velocity();
}

void PhysicalBeh::CheckOutOfBounds() {
    if (!deletable || !rigidbody || !rigidbody->IsDynamic()) return;
    const CameraController* camera = World::main ? World::main->cameraController.Get() : nullptr;
    if (!camera) return;
    Box allowed = camera->boundingBox;
    // Extents are half sizes, so the margin is added on each side: a half width of 20 reaches 70
    // from the centre.
    allowed.extents += Vec2(kOutOfBoundsMargin);
    const Vec2 position(GetTransform().Position());
    const Vec2 min = allowed.Min(), max = allowed.Max();
    const bool inside = position.x > min.x && position.x < max.x && position.y > min.y && position.y < max.y;
    if (inside) {
        _outOfBoundsDuration = 0;
        return;
    }
    // Counts passes, not measured time. The passes come about a second apart, so the object goes
    // at the fifth in a row outside, and one pass inside starts the count anew.
    _outOfBoundsDuration += 1;
    if (_outOfBoundsDuration < kMaxTimeOutOfBounds) return;
    // An object of its own is destroyed, while one below a parent is only switched off, which
    // leaves the rest of the item in place.
    if (!GetTransform().Parent()) {
        Destroy(Owner());
    } else if (!isDisintegrated && disintegratable) {
        Disintegrate();
    }
}

// Leaving

void PhysicalBeh::Disintegrate() {
    if (IsMarkedStatic() || !disintegratable || !deletable || isDisintegrated) return;

    // Both directions of stabbing are undone first, while the bodies and colliders concerned are
    // still switched on.
    WithdrawFromVictims();
    ShedStabbers();
    // Listeners run while the object is still active and isDisintegrated is still false.
    onDisintegration(*this);
    // A disintegrated object gets no more frame updates, so its hum has to go now.
    StopChargeSound();

    // The whole subtree is switched off, so objects parented to this one stop colliding, drawing
    // and moving with it.
    for (Collider* collider : Owner().GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(false);
    for (Rigidbody* body : Owner().GetComponentsInChildren<Rigidbody>(true)) body->SetSimulated(false);
    if (LiquidTankBehaviour* tank = GetComponent<LiquidTankBehaviour>()) tank->SetEnabled(false);

    Owner().SetActive(false);
    isDisintegrated = true;
}

void PhysicalBeh::OnDisable() {
    EndContacts();
}

void PhysicalBeh::OnDestroy() {
    WithdrawFromVictims();
    if (beingHeldByGripper) onDestroyBehaviour();
    if (World* world = World::main.Get()) world->Unregister(*this);
    if (World::main) {
        if (CameraController* camera = World::main->cameraController.Get()) {
            // Removes each entry for this object, so the camera does not go on following something
            // that is gone.
            std::erase(camera->currentlyFollowing, Ref<PhysicalBeh>(this));
        }
    }
    EndContacts();
    UndoControllerBehaviour::Forget(Owner());
    StopChargeSound();
    // Needs the transform, the layer and the other components, so it has to run while the owner
    // can still be asked for them.
    PlayDisappearEffect();
}

void PhysicalBeh::PlayDisappearEffect() {
    // While the scene is being torn down, nothing new is made.
    World* world = World::main.Get();
    if (Scenes::IsTearingDown() || !world || world->IsPendingDestroy()) return;
    SceneObject* debris = world->debris.Get();
    if (!debris || debris->IsPendingDestroy()) return;
    // An object that already broke, a body part and anything on the bounds layer leave without the
    // effect.
    if (const Destructible* destructible = GetComponent<Destructible>(); destructible && destructible->Broken()) return;
    if (GetComponent<BodyPartBehaviour>()) return;
    if (Owner().Layer() == GameLayers::kBounds) return;

    // Placed under the debris object, since a child of this one would be destroyed along with it.
    SceneObject& effect = Instantiate(Resources::LoadTemplate(kDisappearEffectPath), GetTransform().Position(), 0,
                                      &debris->GetTransform());
    if (ParticleSystem* particles = effect.GetComponent<ParticleSystem>()) particles->Play();
}

void PhysicalBeh::AffectSurroundings() {
    // Spares the search for neighbours when there is nothing to pass on. Left to decay, a charge
    // of 5 drops below 0.001 after 167 steps.
    if (IsMarkedStatic() || (!onFire && Charge() <= 0.001f)) return;
    World* world = World::main.Get();
    if (!world) return;
    // Each neighbour is offered both charge and fire, as either one alone is enough to get here.
    world->GetPhysicsObjectsNear(*this, [this](PhysicalBeh& other) {
        ShareChargeUnderWater(other);
        SpreadFireTo(other);
    });
}

} // namespace yard
