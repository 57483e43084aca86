#pragma once

#include "engine/assets/Asset.h"

namespace yard {

/// A family of sources that share a playback speed and can be muted or held together. Named after its asset.
class AudioGroup final : public Asset {
public:
    /// The name under which the mixer exposes `speed`; empty if it does not.
    std::string speedParameter;
    /// Multiplies the pitch of the group's sources.
    float speed = 1;
    /// For sounds that are not in the world, such as music.
    bool bypassReverb = false;
    /// These two spare independent sources. A held source keeps its position and still counts as playing.
    bool muted = false;
    bool held = false;

    static void Describe(TypeBuilder<AudioGroup>& type);
};

/// The game's groups, and their parameters by name.
class AudioMixer final : public Asset {
public:
    std::vector<std::shared_ptr<AudioGroup>> groups;

    static void Describe(TypeBuilder<AudioMixer>& type);

    /// Null if there is none of that name.
    std::shared_ptr<AudioGroup> FindGroup(std::string_view name) const;
    /// False if no group exposes the parameter.
    bool SetFloat(std::string_view parameter, float value);
};

} // namespace yard
