/*
 * Defines the playback settings of a sound and how a config mixes its own values with those of a
 * shared template. SoundConfigValues is the common storage: the template inherits it publicly, the
 * config privately, so that outside code goes through the config's getters and setters. A getter
 * picks the source by the setting's flag; a setter writes the config's own copy and sets that
 * flag. The clip is not part of the template: a config holds it directly or loads it by key.
 */
#pragma once

#include "sound/config/ISoundConfig.h"
#include "sound/config/SoundAssetReferenceModel.h"

namespace yard {

void Describe(EnumBuilder<SoundType>& type);

/// One bit for each setting that a config can take from its template.
enum class SoundConfigPropertyFlags : std::int32_t {
    // The values are separate bits, so they combine in one mask: Loop and Volume give 4 | 16 = 20.
    // The names are repeated in the same order where the enum is described, so the two lists must
    // change together.
    SoundType = 1 << 0,
    OutputGroup = 1 << 1,
    Loop = 1 << 2,
    Priority = 1 << 3,
    Volume = 1 << 4,
    Pitch = 1 << 5,
    StereoPan = 1 << 6,
    SpatialBlend = 1 << 7,
    DopplerLevel = 1 << 8,
    Spread = 1 << 9,
    RolloffMode = 1 << 10,
    MinDistance = 1 << 11,
    MaxDistance = 1 << 12,
    CanBeStoppedAutomatically = 1 << 13,
    SoundLimit = 1 << 14,
};
void Describe(EnumBuilder<SoundConfigPropertyFlags>& type);

/// The settings that configs and their templates have in common. Most are those of AudioSource.
struct SoundConfigValues {
    // These defaults take effect in a new config without a template, since From then reads the
    // config's own copy.
    SoundType soundType = SoundType::Common;
    /// Its name also selects the manager that plays the sound.
    std::shared_ptr<AudioGroup> outputGroup;
    bool loop = false;
    int priority = 128;
    float volume = 1;
    float pitch = 1;
    float stereoPan = 0;
    float spatialBlend = 0;
    float dopplerLevel = 1;
    int spread = 0;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    /// A voice limit may stop the sound to make room.
    bool canBeStoppedAutomatically = true;
    /// Above 0: the most voices at once if it can be stopped, and otherwise the milliseconds between two plays.
    int soundLimit = -1;

    static void Describe(TypeBuilder<SoundConfigValues>& type);
};

/// Settings shared by many configs.
class SoundConfigTemplate final : public Asset, public SoundConfigValues {
public:
    static void Describe(TypeBuilder<SoundConfigTemplate>& type);

    // The yard:: prefix is needed because the method has the same name as the type and hides it
    // inside the class.
    yard::SoundType SoundType() const { return soundType; }
    std::shared_ptr<AudioGroup> OutputGroup() const { return outputGroup; }
    bool Loop() const { return loop; }
    int Priority() const { return priority; }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    float StereoPan() const { return stereoPan; }
    float SpatialBlend() const { return spatialBlend; }
    float DopplerLevel() const { return dopplerLevel; }
    int Spread() const { return spread; }
    yard::RolloffMode RolloffMode() const { return rolloffMode; }
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    bool CanBeStoppedAutomatically() const { return canBeStoppedAutomatically; }
    int SoundLimit() const { return soundLimit; }
};

/// One sound. With a template, only the settings in its override mask are its own; every setter adds to the mask.
class SoundConfig final : public Asset, public ISoundConfig, private SoundConfigValues {
public:
    using Flag = SoundConfigPropertyFlags;

    static void Describe(TypeBuilder<SoundConfig>& type);
    /// Default settings around a clip.
    static std::shared_ptr<SoundConfig> ForClip(std::shared_ptr<AudioClip> clip);

    // Null when the config stands alone; its own values are then read whatever the mask says.
    const std::shared_ptr<SoundConfigTemplate>& Template() const { return _template; }
    Flag Mask() const { return _overrideMask; }
    // Replaces the whole mask instead of adding to it. Clearing a bit hands that setting back to
    // the template, if there is one, but the config's own value stays stored and returns when the
    // bit is set again.
    void SetMask(Flag mask) { _overrideMask = mask; }

    // The flag and the field must name the same setting here and in the accessors below. From
    // returns the whole block of values, so it can't notice a mismatch.
    SoundType TypeOfSound() const override { return From(Flag::SoundType).soundType; }
    // The write goes to the config's own copy, so a template shared with other configs stays
    // unchanged.
    void SetTypeOfSound(SoundType value) override { Override(Flag::SoundType).soundType = value; }
    std::shared_ptr<AudioGroup> OutputGroup() const override { return From(Flag::OutputGroup).outputGroup; }
    void SetOutputGroup(std::shared_ptr<AudioGroup> value) override { Override(Flag::OutputGroup).outputGroup = value; }
    bool Loop() const override { return From(Flag::Loop).loop; }
    void SetLoop(bool value) override { Override(Flag::Loop).loop = value; }
    int Priority() const override { return From(Flag::Priority).priority; }
    void SetPriority(int value) override { Override(Flag::Priority).priority = value; }
    float Volume() const override { return From(Flag::Volume).volume; }
    void SetVolume(float value) override { Override(Flag::Volume).volume = value; }
    float Pitch() const override { return From(Flag::Pitch).pitch; }
    void SetPitch(float value) override { Override(Flag::Pitch).pitch = value; }
    float StereoPan() const override { return From(Flag::StereoPan).stereoPan; }
    void SetStereoPan(float value) override { Override(Flag::StereoPan).stereoPan = value; }
    float SpatialBlend() const override { return From(Flag::SpatialBlend).spatialBlend; }
    void SetSpatialBlend(float value) override { Override(Flag::SpatialBlend).spatialBlend = value; }
    float DopplerLevel() const override { return From(Flag::DopplerLevel).dopplerLevel; }
    void SetDopplerLevel(float value) override { Override(Flag::DopplerLevel).dopplerLevel = value; }
    int Spread() const override { return From(Flag::Spread).spread; }
    void SetSpread(int value) override { Override(Flag::Spread).spread = value; }
    yard::RolloffMode RolloffMode() const override { return From(Flag::RolloffMode).rolloffMode; }
    void SetRolloffMode(yard::RolloffMode value) override { Override(Flag::RolloffMode).rolloffMode = value; }
    float MinDistance() const override { return From(Flag::MinDistance).minDistance; }
    void SetMinDistance(float value) override { Override(Flag::MinDistance).minDistance = value; }
    float MaxDistance() const override { return From(Flag::MaxDistance).maxDistance; }
    void SetMaxDistance(float value) override { Override(Flag::MaxDistance).maxDistance = value; }
    // This setting has no setter, so its override bit comes from SetMask or from loaded data.
    bool CanBeStoppedAutomatically() const override {
        return From(Flag::CanBeStoppedAutomatically).canBeStoppedAutomatically;
    }
    int SoundLimit() const override { return From(Flag::SoundLimit).soundLimit; }
    // If the template's limit is 5, SetSoundLimit(2) makes SoundLimit return 2 here, while other
    // configs that take the limit from that template still get 5.
    void SetSoundLimit(int value) override { Override(Flag::SoundLimit).soundLimit = value; }

    // Accepts a clip or a non-empty key without consulting _isAssetReferenceAsset and without
    // loading anything.
    bool IsValidConfig() const override { return _clip || _soundAssetReferenceModel.IsValid(); }
    // Sets the direct clip and leaves the reference and its flag as they are, so GetClip returns
    // this clip only while the flag is false.
    void Initialize(std::shared_ptr<AudioClip> clip) override { _clip = std::move(clip); }
    Task<std::shared_ptr<AudioClip>> GetClip() override;

    bool IsAssetReferenceAsset() const override { return _isAssetReferenceAsset; }
    bool ShouldPreloadAssetReference() const override { return _soundAssetReferenceModel.ShouldBePreloaded(); }
    bool OnlyManualUnloadAssetReference() const override { return _soundAssetReferenceModel.OnlyManualUnload(); }
    // The returned task can be dropped because the model keeps a copy, which a later GetClip
    // awaits instead of loading again.
    void LoadAssetReferenceAsset() override { _soundAssetReferenceModel.LoadAssetReferenceAsync(); }
    void UnloadAssetReferenceAsset() override { _soundAssetReferenceModel.UnloadAssetReference(); }

private:
    // The settings are a private base, so the builder that registers them as a base is made a
    // friend.
    friend class TypeBuilder<SoundConfig>;

    /// Where the setting is read from.
    const SoundConfigValues& From(Flag setting) const;
    /// Marks the setting as the config's own.
    SoundConfigValues& Override(Flag setting);

    // Chooses what GetClip uses: the reference model if true, _clip if false.
    bool _isAssetReferenceAsset = false;
    std::shared_ptr<SoundConfigTemplate> _template;
    std::shared_ptr<AudioClip> _clip;
    // Held by value, so two configs with the same key acquire and release the asset separately.
    SoundAssetReferenceModel _soundAssetReferenceModel;
    // Zero means nothing is overridden: a new config that is given a template takes its settings
    // from there.
    Flag _overrideMask{};
};

} // namespace yard
