/*
 * Small components that each give their own object one effect: a timed end, knock sounds, measured
 * changes of velocity, freedom from a parent's scale, and a readable caption. They share no state
 * with each other. OnStart or OnCreate prepares what the later frame and step callbacks read, such
 * as the end time, the body or the old parent.
 */
#include "world/behaviours/SmallBehaviours.h"

#include <cctype>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/Label.h"
#include "interaction/tools/SelectionTool.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";
/// Speed above the threshold at which a knock is at full volume, halved.
constexpr float kVolumePerSpeed = 0.5f;

} // namespace

void DestroyByTime::Describe(TypeBuilder<DestroyByTime>& type) {
    type.Field("autoDestroyTimer", &DestroyByTime::autoDestroyTimer);
    type.Field("clearSelection", &DestroyByTime::clearSelection);
}

void DestroyByTime::OnStart() {
    // A deadline, not a countdown: started at 12 with the default timer of 5, the object goes on
    // the first frame later than 17.
    _destroyTime = Time::Now() + autoDestroyTimer;
}

void DestroyByTime::OnFrame() {
    if (_destroyTime < Time::Now()) Destroy(Owner());
}

// Clears the whole selection, not just this object's place in it, and only if this object is
// selected at that moment.
void DestroyByTime::OnDestroy() {
    if (!clearSelection) return;
    SelectionTool* selection = SelectionTool::main;
    const PhysicalBeh* physical = GetComponent<PhysicalBeh>();
    if (selection && physical && selection->IsSelected(physical)) selection->ClearSelection();
}

void CollisionSoundBehaviour::Describe(TypeBuilder<CollisionSoundBehaviour>& type) {
    type.Field("collideThreshold", &CollisionSoundBehaviour::collideThreshold);
    type.Field("collideMinDuration", &CollisionSoundBehaviour::collideMinDuration);
    type.Field("collideSounds", &CollisionSoundBehaviour::collideSounds);
}

void CollisionSoundBehaviour::OnStart() {
    if (AudioSource* source = GetComponent<AudioSource>()) source->Play();
}

void CollisionSoundBehaviour::OnCollisionEnter(const Collision& collision) {
    const float now = Time::Now();
    // A played clip closes the gate, and a hit reopens it only after more than collideMinDuration,
    // so a burst of contacts makes one sound. After a clip at 10.00, a hit at 10.02 is silent with
    // the default 0.03.
    if (std::abs(now - _lastPlayTime) > collideMinDuration) _canPlay = true;
    const Rigidbody* own = GetComponent<Rigidbody>();
    const Rigidbody* other = collision.otherBody;
    // The faster of the two bodies counts, not their relative speed; a missing body counts as 0.
    const float speed =
        std::max(other ? glm::length(other->Velocity()) : 0.0f, own ? glm::length(own->Velocity()) : 0.0f);
    AudioSource* source = GetComponent<AudioSource>();
    if (speed <= collideThreshold || !_canPlay || collideSounds.empty() || !source) return;
    // With the default threshold of 1, speed 2 gives volume 0.5, and speed 3 or more gives the
    // full 1.
    const float volume = std::min((speed - collideThreshold) * kVolumePerSpeed, 1.0f);
    source->SetVolume(volume);
    source->PlayOneShot(NextClip());
    _lastPlayTime = now;
    _canPlay = false;
    Log::Info("{} max vel: {}; volume: {}", ObjectName(), speed, volume);
}

// Needs at least one clip, which OnCollisionEnter checks first.
const std::shared_ptr<AudioClip>& CollisionSoundBehaviour::NextClip() {
    const int count = static_cast<int>(collideSounds.size());
    const int previous = _lastClip;
    _lastClip = Random::RangeInt(0, count);
    // One more draw makes a repeat less likely, not impossible.
    if (_lastClip == previous) _lastClip = Random::RangeInt(0, count);
    return collideSounds[static_cast<std::size_t>(_lastClip)];
}

void GForceMeasureBehaviour::Describe(TypeBuilder<GForceMeasureBehaviour>& type) {
    type.Field("sustainedAccelerationRatio", &GForceMeasureBehaviour::sustainedAccelerationRatio);
    type.Property("Acceleration", &GForceMeasureBehaviour::Acceleration);
    type.Property("SustainedAcceleration", &GForceMeasureBehaviour::SustainedAcceleration);
}

void GForceMeasureBehaviour::OnCreate() {
    _body = GetComponent<Rigidbody>();
}

void GForceMeasureBehaviour::OnStep() {
    const Rigidbody* body = _body;
    if (!body) return;
    // The old reading must be moved along before the new one is taken, since Acceleration() is
    // their difference. Going from rest to 4 gives 4 and a sustained 2; a steady next step gives 0
    // and 1.
    _velocityLastFrame = _velocity;
    _velocity = body->Velocity();
    // Per step, not per second.
    _sustainedAcceleration += (Acceleration() - _sustainedAcceleration) * 0.5f;
}

void IgnoreParentSize::Describe(TypeBuilder<IgnoreParentSize>& type) {
    type.Field("desiredSize", &IgnoreParentSize::desiredSize);
}

void IgnoreParentSize::OnStart() {
    Transform* parent = GetTransform().Parent();
    if (!parent) {
        Destroy(Owner());
        return;
    }
    _oldParent = parent->Owner();
    GetTransform().SetParent(nullptr, true);
    // Set after leaving the parent, so that no parent's scale multiplies it.
    GetTransform().SetLocalScale(Vec3(desiredSize, 0));
}

// Once detached, this object no longer goes along when its parent is destroyed, so that has to be
// noticed here.
void IgnoreParentSize::OnLateFrame() {
    const SceneObject* parent = _oldParent;
    if (!parent || parent->IsPendingDestroy()) {
        Destroy(Owner());
        return;
    }
    // Follows its old parent's place and angle, without its scale.
    const Transform& followed = parent->GetTransform();
    GetTransform().SetPositionAndAngle(Vec2(followed.Position()), followed.Angle());
}

void Follower::Describe(TypeBuilder<Follower>& type) {
    type.Field("text", &Follower::text);
}

std::string Follower::Transform(std::string_view objectName) {
    std::string name(objectName);
    if (const std::size_t clone = name.find(kCloneSuffix); clone != std::string::npos) {
        name.erase(clone, kCloneSuffix.size());
    }
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A run of capitals is split too: "TNTBox" gives "T N T Box".
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) words.push_back(' ');
        words.push_back(name[i]);
    }
    return words;
}

} // namespace yard
