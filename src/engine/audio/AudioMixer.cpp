/*
 * Registers the fields of groups and mixers and looks groups up by asset name or by speed
 * parameter, with a linear search that takes the first match. Entries of `groups` must not be
 * null.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void AudioGroup::Describe(TypeBuilder<AudioGroup>& type) {
    type.Base<Asset>();
    type.Field("speedParameter", &AudioGroup::speedParameter);
    type.Field("speed", &AudioGroup::speed);
    type.Field("bypassReverb", &AudioGroup::bypassReverb);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Base<Asset>();
    type.Field("groups", &AudioMixer::groups);
}

std::shared_ptr<AudioGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(groups, name, &AudioGroup::AssetName);
    return found == groups.end() ? nullptr : *found;
}

// If two groups share a parameter name, only the first gets the value.
bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto found = std::ranges::find(groups, parameter, &AudioGroup::speedParameter);
    if (found == groups.end()) return false;
    (*found)->speed = value;
    return true;
}

} // namespace yard
