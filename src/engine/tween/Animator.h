#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "engine/tween/AnimationClip.h"

namespace yard {

struct AnimatorState {
    /// Null shows the object at rest.
    std::shared_ptr<AnimationClip> clip;
    /// The bool parameter that asks for this state.
    std::string when;

    static void Describe(TypeBuilder<AnimatorState>& type);
};

/// Plays one keyframe clip at a time on its object and those below. What a clip changed goes back to its earlier value
/// when the clip is left. A disabled animator stands still.
class Animator final : public Component {
public:
    static constexpr int kNoState = -1;

    /// It is in the last state whose parameter is true, or else in the first that names none.
    std::vector<AnimatorState> states;
    bool unscaledTime = false;
    float speed = 1;
    /// Holds the end of a clip even if that loops.
    bool playOnce = false;

    Animator();
    ~Animator() override;
    static void Describe(TypeBuilder<Animator>& type);

    bool GetBool(std::string_view parameter) const { return _trueParameters.contains(parameter); }
    void SetBool(std::string_view parameter, bool value);
    /// The index of the state that the parameters ask for.
    int CurrentState() const;

    /// `start` is a fraction of the clip; a negative one holds the first pose for that long.
    void PlayState(int index, float start = 0);
    /// Plays a clip in place of the states, until a parameter changes the state.
    void Play(std::shared_ptr<AnimationClip> clip, float start = 0);
    void Stop() { Play(nullptr); }
    const std::shared_ptr<AnimationClip>& CurrentClip() const { return _clip; }

private:
    class BoundTrack;

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void ShowPose();

    std::set<std::string, std::less<>> _trueParameters;
    std::shared_ptr<AnimationClip> _clip;
    std::vector<BoundTrack> _tracks;
    float _seconds = 0;
    bool _hasPlayed = false;
};

} // namespace yard
