/*
 * Plays animation clips on an object and what its paths reach. Boolean parameters choose a state,
 * and the state's clip is bound track by track to members found by name through reflection. In the
 * Animate phase the time advances and each bound track writes its value. A bound track remembers
 * the value it found, and starting another clip, or none, puts those values back first.
 */
#include "engine/tween/Animator.h"

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

using SpritePointer = std::shared_ptr<Sprite>;

constexpr int kExecutionOrder = -1500;
constexpr std::string_view kActive = "active";
constexpr float kFlagThreshold = 0.5f;

/// The numbers that make up a value, in the order of "xyzw" or "rgba"; none for other types.
std::vector<float*> ChannelsOf(const std::type_info& type, void* value) {
    if (type == typeid(float)) return {static_cast<float*>(value)};
    if (type == typeid(Vec2)) return {&static_cast<Vec2*>(value)->x, &static_cast<Vec2*>(value)->y};
    if (auto* v = static_cast<Vec3*>(value); type == typeid(Vec3)) return {&v->x, &v->y, &v->z};
    if (auto* c = static_cast<Color*>(value); type == typeid(Color)) return {&c->r, &c->g, &c->b, &c->a};
    return {};
}

// Empty channels select everything; "xz" selects 0 and 2, and "g" selects 1. The index must stay
// below 4, the length of both strings.
bool NamesChannel(std::string_view channels, std::size_t index) {
    return channels.empty() || channels.find("xyzw"[index]) != channels.npos ||
           channels.find("rgba"[index]) != channels.npos;
}

} // namespace

/// A track with the member that it drives, and the value that it found there.
class Animator::BoundTrack {
public:
    /// Throws if the track names nothing.
    BoundTrack(const AnimationTrack& track, Transform& root) : _track(&track) {
        Transform* found = track.path.empty() ? &root : root.Find(track.path);
        if (!found) throw std::invalid_argument("an animation track names no object: " + track.path);
        // For "active" this stays the transform, which then serves only to reach its owner;
        // FindMember replaces it otherwise.
        _component = found;
        if (track.member != kActive) FindMember(found->Owner());
        // Edit is used for reading here: the value is noted and goes back unchanged.
        Edit([this](const std::type_info& type, void* value) {
            if (type == typeid(bool)) _restFlag = *static_cast<bool*>(value);
            if (type == typeid(SpritePointer)) _restSprite = *static_cast<SpritePointer*>(value);
            for (const float* channel : ChannelsOf(type, value)) _restChannels.push_back(*channel);
        });
    }

    void Show(float seconds, float duration) const {
        const float level = _track->curve.Evaluate(seconds);
        const int frames = static_cast<int>(_track->sprites.size());
        // With 4 sprites over 2 seconds, 1.2 gives frame 2. At exactly 2 the result is 4, which
        // the clamp below turns into 3, the last sprite. A duration of 0 shows the first.
        const int frame = duration > 0 ? FloorToInt(seconds / duration * static_cast<float>(frames)) : 0;
        // One level goes to all channels; the vector is as long as the value has channels, so
        // Write can index it by channel.
        Write(level >= kFlagThreshold, frames > 0 ? _track->sprites[ClampInt(frame, 0, frames - 1)] : nullptr,
              std::vector(_restChannels.size(), level));
    }

    void Restore() const { Write(_restFlag, _restSprite, _restChannels); }

private:
    void FindMember(const SceneObject& object) {
        const std::string_view name = _track->member;
        const std::size_t dot = name.find('.');
        for (const auto& component : object.Components()) {
            if (dot == name.npos || component->GetType().name != name.substr(0, dot)) continue;
            _component = component.get();
            _member = component->GetType().FindMember(name.substr(dot + 1));
            break;
        }
        // Also reached when no component matched, as _member is then still null.
        if (!_member || !_member->IsWritable()) {
            throw std::invalid_argument("an animation track names no member that can be set: " + _track->member);
        }
    }

    void Edit(FunctionRef<void(const std::type_info&, void*)> change) const {
        if (!_component) return;
        if (_member) {
            // The cast to void* yields the address of the complete object, not that of its
            // Component base, which may differ.
            _member->Edit(dynamic_cast<void*>(_component.Get()),
                          [&](void* value) { change(*_member->valueType().native, value); });
        } else {
            // The active flag is edited in a local copy and handed to SetActive, so that the
            // change takes the usual path of activation.
            bool active = _component->Owner().ActiveSelf();
            change(typeid(bool), &active);
            _component->Owner().SetActive(active);
        }
    }

    /// Sets the member to whichever of the three fits its type.
    void Write(bool flag, const SpritePointer& sprite, const std::vector<float>& levels) const {
        Edit([&](const std::type_info& type, void* value) {
            if (type == typeid(bool)) *static_cast<bool*>(value) = flag;
            if (type == typeid(SpritePointer)) *static_cast<SpritePointer*>(value) = sprite;
            const std::vector<float*> channels = ChannelsOf(type, value);
            for (std::size_t i = 0; i < channels.size(); ++i) {
                // Channels that are not named keep their present value, so several tracks can
                // share one colour or vector.
                if (NamesChannel(_track->channels, i)) *channels[i] = levels[i];
            }
        });
    }

    // Points into the clip's own track list, so the clip must outlive this object; the animator's
    // _clip holds it.
    const AnimationTrack* _track;
    Ref<Component> _component;
    /// Null for the object's active flag.
    const MemberInfo* _member = nullptr;
    bool _restFlag = false;
    SpritePointer _restSprite;
    std::vector<float> _restChannels;
};

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("clip", &AnimatorState::clip);
    type.Field("when", &AnimatorState::when);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.ExecutionOrder(kExecutionOrder);
    type.Field("states", &Animator::states);
    type.Field("unscaledTime", &Animator::unscaledTime);
    type.Field("speed", &Animator::speed);
    type.Field("playOnce", &Animator::playOnce);
    type.Property("currentState", &Animator::CurrentState);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const int before = CurrentState();
    if (value) {
        _trueParameters.emplace(parameter);
    } else {
        _trueParameters.erase(std::string(parameter));
    }
    // Plays only if the chosen state changed, so setting a parameter again does not restart the
    // running clip.
    if (CurrentState() != before) PlayState(CurrentState());
}

int Animator::CurrentState() const {
    const int count = static_cast<int>(states.size());
    // Later states take precedence: if the conditions of states 1 and 2 both hold, 2 is chosen. If
    // none holds, the first state without a condition is the default.
    for (int i = count - 1; i >= 0; --i) {
        if (GetBool(states[i].when)) return i;
    }
    for (int i = 0; i < count; ++i) {
        if (states[i].when.empty()) return i;
    }
    return kNoState;
}

void Animator::PlayState(int index, float start) {
    Play(index == kNoState ? nullptr : states.at(index).clip, start);
}

void Animator::Play(std::shared_ptr<AnimationClip> clip, float start) {
    // Restored before the new tracks are bound, or they would record half-animated values as the
    // ones to return to. The list is emptied first because restoring an active flag may run other
    // code.
    for (const BoundTrack& track : std::exchange(_tracks, {})) track.Restore();
    // Replaced only after the restore, which still reads the old clip's tracks.
    _clip = std::move(clip);
    _hasPlayed = true;
    if (!_clip) return;

    // The start is a fraction of the clip: 0.5 in a clip of 2 seconds begins at 1.
    _seconds = start * _clip->Duration();
    for (const AnimationTrack& track : _clip->tracks) {
        // Binding throws for a track that names nothing; the guard is set around each track, and a
        // failed one adds no entry.
        Guarded([&] { _tracks.emplace_back(track, GetTransform()); }, Owner().Path());
    }
    if (IsActiveAndEnabled()) ShowPose();
}

void Animator::OnEnable() {
    Engine::On(Phase::Animate) += {this, &Animator::Advance};
}

void Animator::OnDisable() {
    Engine::On(Phase::Animate) -= {this, &Animator::Advance};
}

void Animator::Advance() {
    if (!IsActiveAndEnabled()) return;
    // The first state starts here unless something was played before; playing null counts too, so
    // a deliberate stop is not overridden.
    if (!_hasPlayed) PlayState(CurrentState());
    if (!_clip) return;

    const float duration = _clip->Duration();
    _seconds += speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // In a clip of 2 seconds, 2.3 wraps to 0.3 when looping and otherwise holds at 2. A duration
    // of 0 cannot be wrapped.
    if (_seconds > duration)
        _seconds = _clip->loop && !playOnce && duration > 0 ? Repeat(_seconds, duration) : duration;
    ShowPose();
}

void Animator::ShowPose() {
    // Activating an object may run code that plays another clip.
    const std::shared_ptr<AnimationClip> clip = _clip;
    for (std::size_t i = 0; _clip == clip && i < _tracks.size(); ++i) {
        // A negative speed or start can bring the time below 0, which is shown as the beginning of
        // the clip.
        _tracks[i].Show(std::max(_seconds, 0.0f), clip->Duration());
    }
}

} // namespace yard
