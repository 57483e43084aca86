#include "world/environment/Scenery.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Animator.h"
#include "world/World.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

/// The chance of a random sound is taken once in this many seconds.
constexpr float kChanceInterval = 1;

} // namespace

void StaticBackgroundBehaviour::Describe(TypeBuilder<StaticBackgroundBehaviour>& type) {
    type.Field("scaleModifier", &StaticBackgroundBehaviour::scaleModifier);
}

void StaticBackgroundBehaviour::OnLateFrame() {
    const World* world = World::main;
    const Camera* camera = world ? world->camera.Get() : nullptr;
    if (!camera) return;
    const Vec3 at = camera->GetTransform().Position();
    GetTransform().SetPosition(Vec3(at.x, at.y, 0));
    const float scale = camera->orthographicSize * scaleModifier;
    GetTransform().SetLocalScale(Vec3(scale, scale, 0));
}

void AnimationLoopRandomizer::Describe(TypeBuilder<AnimationLoopRandomizer>& type) {
    type.Field("animators", &AnimationLoopRandomizer::animators);
    type.Field("startDelayMin", &AnimationLoopRandomizer::startDelayMin);
    type.Field("startDelayMax", &AnimationLoopRandomizer::startDelayMax);
    type.Field("loopDelayMin", &AnimationLoopRandomizer::loopDelayMin);
    type.Field("loopDelayMax", &AnimationLoopRandomizer::loopDelayMax);
    type.Field("inLoopOffsetMin", &AnimationLoopRandomizer::inLoopOffsetMin);
    type.Field("inLoopOffsetMax", &AnimationLoopRandomizer::inLoopOffsetMax);
}

void AnimationLoopRandomizer::OnStart() {
    _loopTimer = Random::Range(startDelayMin, startDelayMax);
    _states.clear();
    for (const Ref<Animator>& reference : animators) {
        Animator* animator = reference;
        _states.push_back(animator ? animator->CurrentState() : Animator::kNoState);
        if (!animator) continue;
        animator->SetEnabled(false);
        // Each replay runs the clip once and then waits for the next.
        animator->playOnce = true;
    }
}

void AnimationLoopRandomizer::OnFrame() {
    // Real time, so that pausing does not stop the scenery.
    _loopTimer -= Time::UnscaledDelta();
    if (_loopTimer > 0) return;
    for (std::size_t i = 0; i < animators.size() && i < _states.size(); ++i) {
        Animator* animator = animators[i];
        if (!animator) continue;
        if (!_isStarted) animator->SetEnabled(true);
        const float offset = Random::Range(inLoopOffsetMin, inLoopOffsetMax);
        animator->PlayState(_states[i], -offset);
    }
    _loopTimer = Random::Range(loopDelayMin, loopDelayMax);
    _isStarted = true;
}

void PlayAudioAtRandom::Describe(TypeBuilder<PlayAudioAtRandom>& type) {
    type.Field("soundSource", &PlayAudioAtRandom::soundSource);
    type.Field("chancePerSecond", &PlayAudioAtRandom::chancePerSecond);
    type.Field("chooseRandomClip", &PlayAudioAtRandom::chooseRandomClip);
    type.Field("clips", &PlayAudioAtRandom::clips);
    type.Field("placeInRandomPositionInCircle", &PlayAudioAtRandom::placeInRandomPositionInCircle);
    type.Field("onlyOnEdge", &PlayAudioAtRandom::onlyOnEdge);
    type.Field("positionCenter", &PlayAudioAtRandom::positionCenter);
    type.Field("radius", &PlayAudioAtRandom::radius);
}

void PlayAudioAtRandom::OnFrame() {
    if (clips.empty()) return;
    _sinceChance += Time::Delta();
    if (_sinceChance <= kChanceInterval) return;
    _sinceChance = 0;
    AudioSource* source = soundSource;
    const float draw = Random::Value();
    if (!source || draw > chancePerSecond || source->IsPlaying()) return;
    if (placeInRandomPositionInCircle) {
        Vec2 offset = Random::InsideUnitCircle();
        if (onlyOnEdge) {
            const float length = glm::length(offset);
            offset = length > 1e-5f ? offset / length : Vec2();
        }
        source->GetTransform().SetLocalPosition(Vec3(positionCenter + offset * radius, 0));
    }
    if (chooseRandomClip) {
        source->PlayOneShot(Utils::PickRandom(clips));
    } else {
        source->Play();
    }
}

} // namespace yard
