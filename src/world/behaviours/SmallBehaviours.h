#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class AudioClip;
class Label;
class Rigidbody;

class DestroyByTime final : public Component {
public:
    /// Scaled seconds from its start.
    float autoDestroyTimer = 5;
    /// When it goes, it clears a selection that holds its object.
    bool clearSelection = false;

    static void Describe(TypeBuilder<DestroyByTime>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    float _destroyTime = 0;
};

/// Plays a clip on its object's audio source when the object is hit, the louder the faster.
class CollisionSoundBehaviour final : public Component {
public:
    float collideThreshold = 1;
    float collideMinDuration = 0.03f;
    std::vector<std::shared_ptr<AudioClip>> collideSounds;

    static void Describe(TypeBuilder<CollisionSoundBehaviour>& type);

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    const std::shared_ptr<AudioClip>& NextClip();

    bool _canPlay = true;
    int _lastClip = 0;
    float _lastPlayTime = 0;
};

/// Measures how much its body's velocity changes in a step.
class GForceMeasureBehaviour final : public Component {
public:
    float sustainedAccelerationRatio = 0.3f;

    static void Describe(TypeBuilder<GForceMeasureBehaviour>& type);

    Vec2 Velocity() const { return _velocity; }
    Vec2 VelocityLastFrame() const { return _velocityLastFrame; }
    Vec2 Acceleration() const { return _velocity - _velocityLastFrame; }
    Vec2 SustainedAcceleration() const { return _sustainedAcceleration; }

private:
    void OnCreate() override;
    void OnStep() override;
    void OnDisable() override { _velocity = _velocityLastFrame = _sustainedAcceleration = {}; }

    Ref<Rigidbody> _body;
    Vec2 _velocity, _velocityLastFrame, _sustainedAcceleration;
};

/// Leaves its parent when it starts, to follow its place and angle without taking on its scale. It ends with it.
class IgnoreParentSize final : public Component {
public:
    Vec2 desiredSize{1, 1};

    static void Describe(TypeBuilder<IgnoreParentSize>& type);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<SceneObject> _oldParent;
};

/// A caption for an object.
class Follower final : public Component {
public:
    Ref<Label> text;

    static void Describe(TypeBuilder<Follower>& type);
    /// "RedBarrel(Clone)" gives "Red Barrel".
    static std::string Transform(std::string_view objectName);
};

} // namespace yard
