#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "platform/assets/AssetLink.h"

namespace yard {

class SoundItem;
class SoundSettings;
class SoundsCategory;
class SoundsManager;

enum class SoundPickSubItemMode { Disabled, Random, RandomNotSameTwice, Sequence, Simultaneously };
enum class SoundLoopMode { DoNotLoop, LoopSubitem, LoopSequence };
enum class SoundClipType { Unknown, Clip, StreamingClip, Native };
void Describe(EnumBuilder<SoundPickSubItemMode>& type);
void Describe(EnumBuilder<SoundLoopMode>& type);
void Describe(EnumBuilder<SoundClipType>& type);

namespace SoundUtility {
/// Semitones as a playback speed.
float TransformPitch(float semitones);
} // namespace SoundUtility

/// One clip that an item may choose. Times are seconds, pitches semitones.
class SoundSubItem final : public Object {
public:
    std::shared_ptr<AudioClip> clip;
    /// A file among the streaming assets, used when there is no clip.
    AssetLink clipref;
    /// Relative to those of the item's other sub-items.
    float probability = 1;
    float volume = 1;
    float pitchShift = 0;
    float pan2D = 0;
    float delay = 0;
    float randomPitch = 0;
    float randomVolume = 0;
    float randomDelay = 0;
    float fadeIn = 0;
    float fadeOut = 0;
    bool randomStartPosition = false;
    bool androidIsStreaming = false;
    Ref<SoundItem> item;

    static void Describe(TypeBuilder<SoundSubItem>& type);

    /// Never Native.
    SoundClipType SubItemType() const;
    /// These draw anew at each call.
    float GetPitch() const;
    float GetVolume() const;
    float GetDelay() const;

private:
    friend class SoundItem;
    float _summedProbability = -1;
};

/// A named sound of the category-based manager, with its rules for choosing and repeating.
class SoundItem final : public Object {
public:
    static constexpr float MIN_TIME_BETWEEN_PLAY_CALLS = 0.05f;

    std::string name;
    SoundLoopMode loop = SoundLoopMode::DoNotLoop;
    int loopSequenceCount = 0;
    bool destroyOnLoad = true;
    float volume = 1;
    SoundPickSubItemMode subItemPickMode = SoundPickSubItemMode::RandomNotSameTwice;
    /// 0 is no limit. At the limit a new play is skipped, or else it replaces a running one.
    int maxInstanceCount = 0;
    bool skipWhenExeeded = false;
    float delay = 0;
    /// Above 0, the item is played again after this long, and the earlier play fades out.
    float overlapTime = 0;
    float minTimeBetweenPlays = MIN_TIME_BETWEEN_PLAY_CALLS;
    bool overrideAudioSourceSettings = false;
    float audioSource_MinDistance = 1;
    float audioSource_MaxDistance = 500;
    /// For the mode Simultaneously; below 0, all start at once.
    float delayBetweenSubItemsInSequence = -1;
    Ref<SoundSettings> soundSettingsOverride;
    std::vector<SoundSubItem> subItems;

    int lastChosen = -1;
    double lastPlayedTime = -1;
    Ref<SoundsCategory> category;

    static void Describe(TypeBuilder<SoundItem>& type);

    /// Links it and its sub-items to their owners, and sums up the probabilities.
    void Prepare(SoundsCategory& owner);
    std::vector<SoundSubItem*> ChooseSubItems(SoundPickSubItemMode mode);

private:
    int ChooseRandomSubitem(bool allowSameTwice) const;
};

/// Items that share a volume, and are paused together.
class SoundsCategory final : public Object {
public:
    std::string name;
    float volume = 1;
    std::string parentCategoryName;
    Ref<SoundSettings> soundSettingsOverride;
    std::vector<SoundItem> audioItems;
    Ref<SoundsManager> soundsManager;

    static void Describe(TypeBuilder<SoundsCategory>& type);

    SoundsCategory* ParentCategory() const;
    void SetParentCategory(SoundsCategory* parent);
    /// Its volume times those of all its ancestors.
    float VolumeTotal() const;
    /// It or one of its ancestors has that name.
    bool IsWithin(std::string_view categoryName) const;

private:
    mutable Ref<SoundsCategory> _parentCategory;
};

} // namespace yard
