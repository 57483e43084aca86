#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class Animator;
class AudioClip;
class AudioSource;

/// Keeps its object in front of the camera, at the same size on the screen.
class StaticBackgroundBehaviour final : public Component {
public:
    float scaleModifier = 0;

    static void Describe(TypeBuilder<StaticBackgroundBehaviour>& type);

private:
    void OnLateFrame() override;
};

/// Replays the clips of some animators at random intervals, in real time.
class AnimationLoopRandomizer final : public Component {
public:
    std::vector<Ref<Animator>> animators;
    float startDelayMin = 0, startDelayMax = 0;
    float loopDelayMin = 0, loopDelayMax = 0;
    /// A further delay for each animator, as a fraction of its clip.
    float inLoopOffsetMin = 0, inLoopOffsetMax = 0;

    static void Describe(TypeBuilder<AnimationLoopRandomizer>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<int> _states;
    float _loopTimer = 0;
    bool _isStarted = false;
};

/// Plays a sound now and then: a map's birds, creaks and distant rumbles.
class PlayAudioAtRandom final : public Component {
public:
    Ref<AudioSource> soundSource;
    float chancePerSecond = 0.5f;
    /// Otherwise it plays the source's own clip. Without any `clips` it stays silent either way.
    bool chooseRandomClip = false;
    std::vector<std::shared_ptr<AudioClip>> clips;
    /// Moves the source's object before each sound.
    bool placeInRandomPositionInCircle = false;
    bool onlyOnEdge = false;
    Vec2 positionCenter;
    float radius = 5000;

    static void Describe(TypeBuilder<PlayAudioAtRandom>& type);

private:
    void OnFrame() override;

    float _sinceChance = 0;
};

} // namespace yard
