/*
 * Simulates bodies of water whose state follows the ambient temperature. UpdateTemperatureState
 * switches between ice, liquid and vapour, and Freeze and Thaw catch and release objects. In each
 * physics step WaterManager resets the marks left on objects, lets the waters run, then turns the
 * new marks into under-water flags. A liquid water runs Float on the world's objects and hands
 * those with a point inside to Soak, which leaves the marks; a frozen one only tends what it
 * holds. The static lists of waters and soaked objects are what the manager and the waters share.
 */
#include "bodies/volumes/Water.h"

#include <cmath>

#include "bodies/character/LivingBeing.h"
#include "catalogue/GameContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/GameLayers.h"
#include "world/ItemRoot.h"
#include "world/World.h"
#include "world/physical/Freezer.h"
#include "world/physical/PhysicalBeh.h"
#include "world/pools/PoolGenerator.h"

namespace yard {

namespace {

// Both this and kEvaporated are compared strictly: at exactly 0 the water is still liquid, and at
// exactly 200 it still boils.
constexpr float kFreezing = 0;
constexpr float kBoiling = 100;
constexpr float kEvaporated = 200;
/// The share of an object's points that the ice must hold to catch it.
constexpr float kCaughtShare = 0.05f;
// The pain sent to a living being in each step for each of its objects that boiling water soaks.
constexpr float kScald = 15;
// Only the vertical speed is held against this, so something sliding sideways through the edge
// makes no splash.
constexpr float kSplashSpeed = 0.75f;

float Ambient() {
    return PhysicalBeh::AmbientTemperature();
}

// True at the first point found inside; an object without grid points counts as outside.
bool InsideAny(const Collider& trigger, const PhysicalBeh& object) {
    const Transform& transform = object.GetTransform();
    for (const Vec2& point : object.localColliderGridPoints) {
        if (trigger.Contains(transform.TransformPoint(point))) return true;
    }
    return false;
}

} // namespace

void Water::Describe(TypeBuilder<Water>& type) {
    type.Field("drag", &Water::drag);
    type.Field("buoyancy", &Water::buoyancy);
    type.Field("localSurfaceLevel", &Water::localSurfaceLevel);
    type.Field("trigger", &Water::trigger);
    type.Field("layers", &Water::layers);
    type.Field("splash", &Water::splash);
    type.Field("objectsToBeActiveIfWater", &Water::objectsToBeActiveIfWater);
    type.Field("boilingWaterSound", &Water::boilingWaterSound);
    type.Field("ice", &Water::ice);
}

std::vector<Ref<Water>>& Water::Waters() {
    static std::vector<Ref<Water>> waters;
    return waters;
}

std::vector<Ref<PhysicalBeh>>& Water::Soaked() {
    static std::vector<Ref<PhysicalBeh>> soaked;
    return soaked;
}

bool Water::IsFrozen() {
    return Ambient() < kFreezing;
}

bool Water::IsEvaporated() {
    return Ambient() > kEvaporated;
}

bool Water::IsPointUnderWater(Vec2 worldPoint) {
    // The temperature is shared by all water, so one test here rules out every body of it before
    // the list is walked.
    if (IsFrozen() || IsEvaporated()) return false;
    for (const Ref<Water>& water : Waters()) {
        if (water && water->Owner().ActiveInHierarchy() && water->IsPointInsideWater(worldPoint)) return true;
    }
    return false;
}

Water* Water::GetWaterAtPoint(Vec2 worldPoint) {
    for (const Ref<Water>& water : Waters()) {
        if (water && water->Owner().ActiveInHierarchy() && water->IsPointInsideWater(worldPoint)) return water.Get();
    }
    return nullptr;
}

bool Water::IsPointInsideWater(Vec2 worldPoint) const {
    return trigger && trigger->Contains(worldPoint);
}

float Water::GetGlobalSurfaceLevel() const {
    return GetTransform().TransformPoint({0, localSurfaceLevel}).y;
}

// Gives 1 at rest or with a drag of 0, and cannot exceed 1 even for a positive drag. With a drag
// of -1, a speed of 4 makes k 1.6 and the factor 0.217; a speed of 5 would give 0.044 and is held
// at 0.2.
float Water::GetDragFactor(Vec2 velocity) const {
    const float k = 0.1f * LengthSquared(velocity);
    return Clamp(std::pow(k + 1, drag * k), 0.2f, 1);
}

void Water::OnCreate() {
    Waters().emplace_back(this);
}

void Water::OnDestroy() {
    std::erase(Waters(), Ref<Water>(this));
}

void Water::OnStart() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    // Left empty if the object starts inactive; Soak then plays no sizzle.
    if (Owner().ActiveInHierarchy()) _waterSizzles = Resources::LoadAll<AudioClip>(GameAssets::WaterSizzleClips);
    UpdateTemperatureState();
}

void Water::UpdateTemperatureState() {
    // Hidden in every case first; Freeze shows it again once it has caught its objects.
    if (ice) ice->Owner().SetActive(false);
    if (IsFrozen()) return Freeze();
    Thaw();
    const bool liquid = !IsEvaporated();
    if (boilingWaterSound) boilingWaterSound->SetActive(liquid && Ambient() >= kBoiling);
    ShowWater(liquid, liquid);
}

void Water::Thaw() {
    for (const Ref<PhysicalBeh>& object : _frozenInIce) {
        if (!object) continue;
        // HoldInIce may have let the object go already. The component tells whether it is still
        // held, so that no second release is requested.
        if (auto* frozen = object->GetComponent<FrozenObject>()) {
            Destroy(frozen);
            Freezer::RequestUnfreeze(object->rigidbody.Get());
        }
    }
    _frozenInIce.clear();
}

// The two flags differ only for ice, where the sprite stays visible while the mask and the objects
// meant for liquid water are off.
void Water::ShowWater(bool liquid, bool visible) {
    for (const Ref<SceneObject>& shown : objectsToBeActiveIfWater) {
        if (shown) shown->SetActive(liquid);
    }
    if (_spriteRenderer) _spriteRenderer->SetEnabled(visible);
    if (auto* mask = GetComponent<SpriteMask>()) mask->SetEnabled(liquid);
}

bool Water::IsCaughtByIce(const PhysicalBeh& object) const {
    const std::size_t total = object.localColliderGridPoints.size();
    if (total == 0 || !trigger) return false;
    std::size_t inside = 0;
    const Transform& transform = object.GetTransform();
    for (const Vec2& point : object.localColliderGridPoints) {
        if (!trigger->Contains(transform.TransformPoint(point))) continue;
        // Stops as soon as enough points are inside: of 30, one gives 0.033 and two give 0.067,
        // which is a catch. One in 20 falls just short, because 0.05f widened to double lies
        // slightly above 0.05.
        if (static_cast<double>(++inside) / static_cast<double>(total) >= static_cast<double>(kCaughtShare))
            return true;
    }
    return false;
}

void Water::Freeze() {
    if (boilingWaterSound) boilingWaterSound->SetActive(false);
    if (World* world = World::main.Get()) {
        const int bounds = GameLayers::kBounds;
        // Walks a copy, so that a change to the world's list while components are being added
        // cannot upset the loop. Objects already in _frozenInIce are passed over, which lets this
        // run again at another freezing temperature without catching them twice.
        for (const Ref<PhysicalBeh>& ref : std::vector(world->PhysicalObjectsInWorld())) {
            PhysicalBeh* object = ref.Get();
            if (!object || object->Owner().Layer() == bounds || _frozenInIce.contains(ref)) continue;
            if (!IsCaughtByIce(*object)) continue;
            if (Rigidbody* body = object->rigidbody.Get()) {
                // Motion is cleared before the freeze is requested, so none of it is left in the
                // body.
                body->SetVelocity({});
                body->SetAngularVelocity(0);
                Freezer::RequestFreeze(body);
            }
            _frozenInIce.insert(ref);
            object->Owner().AddComponent<FrozenObject>();
            object->temperature = std::min(object->temperature, Ambient());
        }
    }
    ShowWater(false, true);
    if (ice) ice->Owner().SetActive(true);
}

void Water::HoldInIce() {
    if (ice) ice->temperature = Ambient();
    for (const Ref<PhysicalBeh>& object : _frozenInIce) {
        if (!object) continue;
        if (object->onFire) object->Extinguish();
        // The search through the points is done only on even frames. An object with no point left
        // in the trigger is released, but its entry stays, so Freeze passes over it until Thaw
        // empties the set.
        if (Time::FrameCount() % 2 != 0 || !trigger || InsideAny(*trigger, *object)) continue;
        if (auto* frozen = object->GetComponent<FrozenObject>()) {
            Destroy(frozen);
            Freezer::RequestUnfreeze(object->rigidbody.Get());
        }
    }
}

void Water::ManagedFixedUpdate() {
    if (IsFrozen()) return HoldInIce();
    if (IsEvaporated() || !trigger) return;
    World* world = World::main.Get();
    if (!world) return;
    const float surface = GetGlobalSurfaceLevel();
    for (const Ref<PhysicalBeh>& ref : world->PhysicalObjectsInWorld()) {
        PhysicalBeh* object = ref.Get();
        if (!object) continue;
        // Written to every object, in the water or not; with several waters, the last to run
        // leaves its level.
        object->currentWaterSurfaceLevel = surface;
        if (Float(*object, surface)) Soak(*object);
    }
}

bool Water::Float(PhysicalBeh& object, float surface) const {
    Rigidbody* body = object.rigidbody.Get();
    const auto points = object.localColliderGridPoints.size();
    if (!body || points == 0) return false;
    // The fourth root makes this grow slowly: 1 up to one unit from the surface, 2 at 16 units,
    // and 8 only at 4096.
    const float depth = Clamp(std::pow(std::abs(object.GetTransform().Position().y - surface), 0.25f), 1, 8);
    const float materialBuoyancy = object.properties ? object.properties->buoyancy : 1;
    // Shared out over all points, so a half-submerged object gets half the lift. The mass makes
    // the resulting acceleration independent of weight.
    const float lift = body->Mass() / static_cast<float>(points) * depth * materialBuoyancy * object.buoyancyModifier;
    // Rises from 0.4 near the surface to 0.8 at the greatest depth; a depth of 2 gives about
    // 0.457.
    const float dragScale = 0.4f * (1 + std::min((depth - 1) / 7, 1.0f));
    const bool boiling = Ambient() >= kBoiling;
    bool inside = false;
    const Transform& transform = object.GetTransform();
    for (const Vec2& local : object.localColliderGridPoints) {
        const Vec2 point = transform.TransformPoint(local);
        if (!trigger->Contains(point)) continue;
        inside = true;
        // Boiling water carries nothing.
        if (!boiling) body->ApplyForceAt({0, buoyancy * lift}, point);
        const Vec2 velocity = body->VelocityAt(point);
        // Uses the velocity at the point, so it brakes spin as well as travel. Unlike the lift it
        // is not divided by the number of points, so more points inside mean more drag.
        body->ApplyForceAt(-velocity * dragScale * GetDragFactor(velocity) * body->Mass(), point);
    }
    return inside;
}

void Water::Soak(PhysicalBeh& object) const {
    const float ambient = Ambient();
    // Liquid water gets no hotter than its boiling point, even when the air does.
    const float heat = std::min(ambient, kBoiling);
    // The first water to soak an object in a step lists it; later ones only raise the count, which
    // keeps the list free of duplicates.
    if (object.underwaterMarkings == 0) Soaked().emplace_back(&object);
    ++object.underwaterMarkings;
    // Still the flag from the step before, as WaterManager updates it after all waters have run.
    // This limits the sizzle to the step of entry.
    const bool wasUnderWater = object.isUnderWater;
    if (ambient >= kBoiling) {
        if (LivingBeing* being = LivingBeing::Find(&ItemRoot(object.GetTransform()))) {
            object.burnProgress = std::max(object.burnProgress, 0.5f);
            being->Owner().Send(Messages::kAddPain, kScald);
        }
    }
    const float transfer = object.properties ? object.properties->heatTransferSpeedMultiplier : 1;
    object.temperature += (heat - object.temperature) * Clamp01(0.05f * transfer);
    // Tested after this step's cooling. In water at 20, an object at 300 drops to 286 with a
    // transfer of 1, which passes both 100 and twice 20, so it sizzles.
    if (object.temperature >= kBoiling && !wasUnderWater && object.temperature > 2 * heat && !_waterSizzles.empty()) {
        object.PlayClipOnce(
            _waterSizzles[static_cast<std::size_t>(Random::RangeInt(0, static_cast<int>(_waterSizzles.size())))]);
        object.Sizzle(false);
    }
    object.wetness += 0.1f;
    const float speed = object.rigidbody ? Length(object.rigidbody->Velocity()) : 0;
    object.Owner().Send(Messages::kWaterImpact, speed);
}

// Runs when a collider enters and when it leaves.
void Water::CreateSplash(const Collider& other) const {
    if (IsEvaporated() || IsFrozen() || !splash || !trigger) return;
    if (!PreferencesManager::Current().fancyEffects || other.IsTrigger()) return;
    PhysicalBeh* object = World::FindPhysical(&other.GetTransform());
    if (!object || !object->rigidbody) return;
    const Vec2 velocity = object->rigidbody->Velocity();
    if (std::abs(velocity.y) < kSplashSpeed) return;
    const Box area = trigger->WorldBounds();
    // Keeps the splash within the trigger's bounds when the object's centre lies beyond them.
    const Vec2 at = glm::clamp(Vec2(other.GetTransform().Position()), area.Min(), area.Max());
    SceneObject* made = nullptr;
    if (splash->HasTag(GameTags::kPoolable) && PoolGenerator::instance)
        made = PoolGenerator::instance->RequestTemplate(*splash, at);
    // Also the way out when the pool yields nothing.
    if (!made) made = &Instantiate(*splash, at, 0);
    // The vertical part is made positive, so falling in and leaping out both throw water upwards.
    made->GetTransform().SetAngle(AngleOf({velocity.x, std::abs(velocity.y)}) - 90);
    // A mass of 2 at speed 4 gives 4, and a volume of 4 / 15, about 0.27.
    const float strength = Clamp(0.5f * Length(velocity) * object->rigidbody->Mass(), 0.2f, 25);
    if (auto* audio = made->GetComponent<AudioSource>()) audio->SetVolume(strength / 15);
    const float radius = std::min(other.WorldBounds().extents.x, 4.0f);
    for (ParticleSystem* particles : made->GetComponentsInChildren<ParticleSystem>()) {
        particles->radius = radius;
        particles->startSize.SetMultiplier(2.5f * radius * Random::Range(1, 1.4f));
        particles->startSpeed.SetMultiplier(strength);
    }
}

void Water::OnWillDraw() {
    static const PropertyId kTemperature("_Temperature");
    if (_spriteRenderer) _spriteRenderer->properties.SetFloat(kTemperature, Ambient());
}

void WaterManager::FixedTick() {
    std::vector<Ref<PhysicalBeh>>& soaked = Water::Soaked();
    World* world = World::main.Get();
    if (!world) {
        // Forgetting the world makes the next one count as new, so that all its objects are
        // visited.
        _settledWorld = nullptr;
        soaked.clear();
        return ManagerUpdater<Water>::FixedTick();
    }
    // A new world's objects are all visited once; from then on only those that water soaked.
    const bool settled = _settledWorld == world;
    const std::vector<Ref<PhysicalBeh>>& previous = settled ? _soakedBefore : world->PhysicalObjectsInWorld();
    for (const Ref<PhysicalBeh>& object : previous) {
        // Must come before the waters run: Soak relies on a count of 0 to recognise an object's
        // first soaking in the step.
        if (object) object->underwaterMarkings = 0;
    }
    soaked.clear();
    ManagerUpdater<Water>::FixedTick();
    const auto setFlags = [](const std::vector<Ref<PhysicalBeh>>& objects) {
        for (const Ref<PhysicalBeh>& object : objects) {
            if (object) object->isUnderWater = object->underwaterMarkings > 0;
        }
    };
    // Clears the flag of objects that were soaked before but not now; the second call sets it for
    // the newly soaked. An object in both lists gets the same value twice.
    setFlags(previous);
    setFlags(soaked);
    // Replaced only now, because previous may refer to this very list.
    _soakedBefore = soaked;
    _settledWorld = world;
}

} // namespace yard
