#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Curve.h"

namespace yard {

class Sprite;

/// Drives one described member of a component, by a curve or by a run of sprites.
struct AnimationTrack {
    /// From the animator's object; empty for that object itself.
    std::string path;
    /// "Component.member": a number, a flag (on from 0.5), a sprite, or a vector or colour.
    /// "active" alone switches the object.
    std::string member;
    /// Which of "xyz" or "rgba" the curve sets in a vector or colour.
    std::string channels;
    /// Over seconds.
    Curve curve;
    /// Spread evenly over the clip.
    std::vector<std::shared_ptr<Sprite>> sprites;

    static void Describe(TypeBuilder<AnimationTrack>& type);
};

class AnimationClip final : public Asset {
public:
    /// 0: up to the last key of the curves.
    float seconds = 0;
    bool loop = true;
    std::vector<AnimationTrack> tracks;

    static void Describe(TypeBuilder<AnimationClip>& type);

    float Duration() const;
};

} // namespace yard
