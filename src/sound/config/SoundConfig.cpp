/*
 * Registers the sound settings for reflection and decides, setting by setting, whether a config
 * answers with its own value or its template's. Getters go through From, which reads the override
 * mask; setters go through Override, which sets the bit and hands back the config's own values to
 * write to. The clip takes a separate path in which the template has no part.
 */
#include "sound/config/SoundConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Describe(EnumBuilder<SoundType>& type) {
    type.Names({"Common", "Music"});
}

void Describe(EnumBuilder<SoundConfigPropertyFlags>& type) {
    int bit = 0;
    // The order must match the bits of the enum, because each name takes the next one: "SoundType"
    // gets 1 << 0 = 1 and "Volume", the fifth, gets 1 << 4 = 16.
    for (const char* name : {"SoundType", "OutputGroup", "Loop", "Priority", "Volume", "Pitch", "StereoPan",
                             "SpatialBlend", "DopplerLevel", "Spread", "RolloffMode", "MinDistance", "MaxDistance",
                             "CanBeStoppedAutomatically", "SoundLimit"}) {
        type.Names({name}, 1 << bit++);
    }
}

void SoundConfigValues::Describe(TypeBuilder<SoundConfigValues>& type) {
    type.Field("soundType", &SoundConfigValues::soundType);
    type.Field("outputGroup", &SoundConfigValues::outputGroup);
    type.Field("loop", &SoundConfigValues::loop);
    type.Field("priority", &SoundConfigValues::priority);
    type.Field("volume", &SoundConfigValues::volume);
    type.Field("pitch", &SoundConfigValues::pitch);
    type.Field("stereoPan", &SoundConfigValues::stereoPan);
    type.Field("spatialBlend", &SoundConfigValues::spatialBlend);
    type.Field("dopplerLevel", &SoundConfigValues::dopplerLevel);
    type.Field("spread", &SoundConfigValues::spread);
    type.Field("rolloffMode", &SoundConfigValues::rolloffMode);
    type.Field("minDistance", &SoundConfigValues::minDistance);
    type.Field("maxDistance", &SoundConfigValues::maxDistance);
    type.Field("canBeStoppedAutomatically", &SoundConfigValues::canBeStoppedAutomatically);
    type.Field("soundLimit", &SoundConfigValues::soundLimit);
}

void SoundConfigTemplate::Describe(TypeBuilder<SoundConfigTemplate>& type) {
    type.Base<Asset>();
    type.Base<SoundConfigValues>();
}

void SoundConfig::Describe(TypeBuilder<SoundConfig>& type) {
    type.Base<Asset>();
    type.Base<SoundConfigValues>();
    // A config that is written out in place has no file to be named after.
    type.Property("name", &SoundConfig::AssetName, &SoundConfig::SetAssetName);
    type.Field("isAssetReferenceAsset", &SoundConfig::_isAssetReferenceAsset);
    type.Field("template", &SoundConfig::_template);
    type.Field("clip", &SoundConfig::_clip);
    type.Field("soundAssetReferenceModel", &SoundConfig::_soundAssetReferenceModel);
    type.Field("overrideMask", &SoundConfig::_overrideMask);
}

std::shared_ptr<SoundConfig> SoundConfig::ForClip(std::shared_ptr<AudioClip> clip) {
    auto config = std::make_shared<SoundConfig>();
    config->Initialize(std::move(clip));
    return config;
}

Task<std::shared_ptr<AudioClip>> SoundConfig::GetClip() {
    // The flag alone chooses the path. The direct clip is wrapped in a finished task, so callers
    // can await both kinds alike.
    return _isAssetReferenceAsset ? _soundAssetReferenceModel.GetClip() : TaskFromResult(_clip);
}

const SoundConfigValues& SoundConfig::From(Flag setting) const {
    // With a template and a mask of 16, Volume (16 & 16) is the config's own, while Pitch (16 & 32
    // = 0) comes from the template. Without a template the mask has no effect.
    const bool isOverridden = static_cast<int>(_overrideMask) & static_cast<int>(setting);
    if (_template && !isOverridden) return *_template;
    return *this;
}

SoundConfigValues& SoundConfig::Override(Flag setting) {
    // OR keeps the overrides made earlier: a mask of 4 (Loop) becomes 20 when Volume is added.
    _overrideMask = static_cast<Flag>(static_cast<int>(_overrideMask) | static_cast<int>(setting));
    return *this;
}

} // namespace yard
